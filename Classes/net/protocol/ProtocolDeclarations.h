// Forward declarations of the protocol library.
#pragma once

class AbstractData;
class ProtocolCreator;
class ProtocolReader;
class ProtocolWriter;
class PurchaseSendProductCheckInfo;

struct ProtocolClassInfo;
struct ProtocolModuleInfo;

namespace TOVRA {
class Segment;
}  // namespace TOVRA
