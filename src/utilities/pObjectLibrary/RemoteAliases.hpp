#pragma once

namespace utilities::pObjectLibrary {

// Registers every record class under its remote class alias, in the order
// the world server's protocol lists them: 147 registrations, 146 aliases
// ("PIsoItem" twice), 144 classes.
void registerRemoteAliases();

}  // namespace utilities::pObjectLibrary
