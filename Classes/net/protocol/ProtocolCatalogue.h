// The generated message catalogue: one record per message class and per module, and the
// registrations behind ProtocolCreator::New. The definitions come from the message tables.
#pragma once

#include "ProtocolDeclarations.h"

// One message class: names, pair, and its fields in wire order (type words and stems,
// comma-separated, as the table gives them).
struct ProtocolClassInfo {
    const char* moduleName;
    const char* className;
    signed char mainType;
    signed char subType;
    const char* fieldTypes;
    const char* fieldStems;
    AbstractData* (*create)();
};

// One module: its word, main type (0-255), main protocol name and number of classes.
struct ProtocolModuleInfo {
    const char* moduleName;
    int mainType;
    const char* mainProtocolName;
    int classCount;
};

class ProtocolCatalogue {
  public:
    static int classCount();
    static const ProtocolClassInfo* classes();
    static int moduleCount();
    static const ProtocolModuleInfo* modules();
    // A new object of the class registered for the pair, or null.
    static AbstractData* create(signed char mainType, signed char subType);
};
