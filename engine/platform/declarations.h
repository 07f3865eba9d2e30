// Forward declarations of the engine's platform types.
#pragma once

namespace engine {

class Files;
class PlistReader;
class KeyValueStore;
class SecretStore;
class Notifications;

namespace json {
struct Node;
}

}  // namespace engine
