// Forward declarations of the engine's base types.
#pragma once

namespace engine {

class Object;
class AutoreleasePool;
class PoolManager;
class PoolScope;
class Array;
class Dictionary;
class String;
class Integer;
class Clock;
class LogCapture;
template <typename... Args>
class Callback;

}  // namespace engine
