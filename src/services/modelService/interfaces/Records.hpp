#pragma once
// Short names for the record interfaces and records of the object library
// that the world model reads and writes.
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"
#include "utilities/pObjectLibrary/interfaces/IPObjectLibrary.hpp"
#include "utilities/pObjectLibrary/interfaces/IPPetTip.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPConfig.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/IPObject.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPAction.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPActionList.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPContainerEntry.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPContainerEntryData.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPInteraction.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/IPModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/containerEntryData/IP2dPosition.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/containerEntryData/IPIsoPosition.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPContainer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPInventoryItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPMedallion.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/IPRoomDoor.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPMap.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPPet.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPPetBuddy.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPRoom.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPUser.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/model/container/IPView.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/modelService/IPUserList.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/staticData/modelDescriptor/IPMedallionDescriptor.hpp"

namespace services::modelService::records {

namespace po = ::utilities::pObjectLibrary::interfaces;
using IPObjectLibrary = po::IPObjectLibrary;
using IPObject = po::amf::IPObject;
using IPIcon = po::IPIcon;
using IPPetTip = po::IPPetTip;
using IPConfig = po::amf::IPConfig;
using IPAction = po::amf::object::IPAction;
using IPActionList = po::amf::object::IPActionList;
using IPContainerEntry = po::amf::object::IPContainerEntry;
using IPContainerEntryData = po::amf::object::IPContainerEntryData;
using IPInteraction = po::amf::object::IPInteraction;
using IPModel = po::amf::object::IPModel;
using IP2dPosition = po::amf::object::containerEntryData::IP2dPosition;
using IPIsoPosition = po::amf::object::containerEntryData::IPIsoPosition;
using IPContainer = po::amf::object::model::IPContainer;
using IPInventoryItem = po::amf::object::model::IPInventoryItem;
using IPMedallion = po::amf::object::model::IPMedallion;
using IPRoomDoor = po::amf::object::model::IPRoomDoor;
using IPItem = po::amf::object::model::container::IPItem;
using IPMap = po::amf::object::model::container::IPMap;
using IPPet = po::amf::object::model::container::IPPet;
using IPPetBuddy = po::amf::object::model::container::IPPetBuddy;
using IPRoom = po::amf::object::model::container::IPRoom;
using IPUser = po::amf::object::model::container::IPUser;
using IPView = po::amf::object::model::container::IPView;
using IPUserList = po::amf::object::modelService::IPUserList;
using IPMedallionDescriptor = po::amf::staticData::modelDescriptor::IPMedallionDescriptor;

}  // namespace services::modelService::records
