#pragma once

namespace utilities::pObjectLibrary {

// Registers every record class of the library with the class registry, package by package.
void registerRecordClasses();

}  // namespace utilities::pObjectLibrary
