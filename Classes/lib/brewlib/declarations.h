// Forward declarations of the foundation library.
#pragma once

// Handles and containers.
struct NullObjectType;
// Names only: enough for pointers, references and signatures. Code that needs a size, a member or
// a base class must include the header with the definition.
class Nullable;
// Template parameters must agree in number and kind with the definition, or files that see both do
// not compile.
template <typename T>
class DynArray;
template <typename T>
class SmartPointer;
template <typename T>
class qorDynObj;
template <typename T>
class Vector;
template <typename K>
class Hashcode;
template <typename K, typename V>
class HashtableEntry;
template <typename K, typename V>
class HashtableEnumeration;
template <typename K, typename V>
class Hashtable;

// Value classes.
class String;
class StringBuffer;
class Integer;
class Character;
class System;
class Object;
template <typename T>
class qorRange;
template <typename T>
class qorPoint2D;
template <typename T>
class qorNorData;
struct _MainSubTypeId;

// Byte streams and the gzip reader.
class InputStream;
class OutputStream;
class DataInput;
class DataOutput;
class ByteArrayInputStream;
class ByteArrayOutputStream;
class DataInputStream;
class DataOutputStream;
class FileInputStream;
class FileOutputStream;
class GzipInputStream;
class GZIP;
