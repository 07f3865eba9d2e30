#include "engine/jni/FakeJniEnv.h"

#include <cstdarg>
#include <cstring>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/jni/JavaBridge.h"

namespace engine {

namespace {

using Kind = JavaValue::Kind;

FakeJniEnv& fake() {
    return FakeJniEnv::getInstance();
}

// ---- Slots the stand-in does not provide: report and return zero.

enum SlotIndex {
#define ENGINE_JNI_SLOT(name) kSlot_##name,
#include "engine/jni/JniSlots.inc"
#undef ENGINE_JNI_SLOT
    kSlotCount
};

const char* const kSlotNames[] = {
#define ENGINE_JNI_SLOT(name) #name,
#include "engine/jni/JniSlots.inc"
#undef ENGINE_JNI_SLOT
};

void reportUnprovided(int slot) {
    log("JNIEnv::%s is not provided without a JVM", kSlotNames[slot]);
    ENGINE_ASSERT(!"JNIEnv function provided by the stand-in");
}

template <int N, typename R, typename... A>
struct Unprovided {
    static R JNICALL call(JNIEnv*, A...) {
        reportUnprovided(N);
        return R();
    }
    static R JNICALL callVariadic(JNIEnv*, A..., ...) {
        reportUnprovided(N);
        return R();
    }
};

template <int N, typename R, typename... A>
void fillSlot(R(JNICALL*& slot)(JNIEnv*, A...)) {
    slot = &Unprovided<N, R, A...>::call;
}

template <int N, typename R, typename... A>
void fillSlot(R(JNICALL*& slot)(JNIEnv*, A..., ...)) {
    slot = &Unprovided<N, R, A...>::callVariadic;
}

// ---- Arguments and results of static calls.

// One letter per parameter of a method signature: the primitive's letter, or
// 'L' for any reference (object or array).
std::vector<char> parameterTypes(const std::string& signature) {
    std::vector<char> types;
    size_t i = signature.find('(');
    if (i == std::string::npos) {
        return types;
    }
    for (++i; i < signature.size() && signature[i] != ')'; ++i) {
        char c = signature[i];
        if (c == '[') {
            while (i < signature.size() && signature[i] == '[') {
                ++i;
            }
            if (i < signature.size() && signature[i] == 'L') {
                i = signature.find(';', i);
                if (i == std::string::npos) {
                    break;
                }
            }
            types.push_back('L');
        } else if (c == 'L') {
            i = signature.find(';', i);
            if (i == std::string::npos) {
                break;
            }
            types.push_back('L');
        } else {
            types.push_back(c);
        }
    }
    return types;
}

JavaValue fromObject(jobject object) {
    if (object == nullptr) {
        return JavaValue::null();
    }
    const FakeJniEnv::Ref* ref = fake().lookup(object);
    if (ref == nullptr) {
        return JavaValue::null();
    }
    JavaValue value;
    value.kind = ref->kind;
    value.text = ref->text;
    value.chars = ref->chars;
    if (ref->kind == Kind::Object) {
        value.text.clear();
    }
    return value;
}

std::vector<JavaValue> readArgs(const std::string& signature, va_list args) {
    std::vector<JavaValue> values;
    for (char type : parameterTypes(signature)) {
        switch (type) {
            case 'Z':
                values.push_back(JavaValue::boolean(va_arg(args, int) != 0));
                break;
            case 'B':
            case 'C':
            case 'S':
            case 'I':
                values.push_back(JavaValue::int32(va_arg(args, int)));
                break;
            case 'J':
                values.push_back(JavaValue::int64(va_arg(args, jlong)));
                break;
            case 'F':
                values.push_back(JavaValue::float32(static_cast<float>(va_arg(args, double))));
                break;
            case 'D':
                values.push_back(JavaValue::float64(va_arg(args, double)));
                break;
            default:
                values.push_back(fromObject(va_arg(args, jobject)));
                break;
        }
    }
    return values;
}

std::vector<JavaValue> readArgs(const std::string& signature, const jvalue* args) {
    std::vector<JavaValue> values;
    if (args == nullptr) {
        return values;
    }
    size_t i = 0;
    for (char type : parameterTypes(signature)) {
        const jvalue& a = args[i++];
        switch (type) {
            case 'Z':
                values.push_back(JavaValue::boolean(a.z != 0));
                break;
            case 'B':
                values.push_back(JavaValue::int32(a.b));
                break;
            case 'C':
                values.push_back(JavaValue::int32(a.c));
                break;
            case 'S':
                values.push_back(JavaValue::int32(a.s));
                break;
            case 'I':
                values.push_back(JavaValue::int32(a.i));
                break;
            case 'J':
                values.push_back(JavaValue::int64(a.j));
                break;
            case 'F':
                values.push_back(JavaValue::float32(a.f));
                break;
            case 'D':
                values.push_back(JavaValue::float64(a.d));
                break;
            default:
                values.push_back(fromObject(a.l));
                break;
        }
    }
    return values;
}

template <typename Args>
JavaValue invokeStatic(jmethodID id, Args args) {
    const FakeJniEnv::Method* method = fake().method(id);
    if (method == nullptr) {
        return JavaValue::null();
    }
    return JavaBridge::getInstance().invoke(method->className, method->name, method->signature,
                                            readArgs(method->signature, args));
}

template <typename R>
R convert(const JavaValue& value);
template <>
jboolean convert<jboolean>(const JavaValue& value) {
    return value.asBool() ? JNI_TRUE : JNI_FALSE;
}
template <>
jint convert<jint>(const JavaValue& value) {
    return value.asInt();
}
template <>
jlong convert<jlong>(const JavaValue& value) {
    return value.asLong();
}
template <>
jfloat convert<jfloat>(const JavaValue& value) {
    return value.asFloat();
}
template <>
jdouble convert<jdouble>(const JavaValue& value) {
    return value.asDouble();
}
template <>
jobject convert<jobject>(const JavaValue& value) {
    switch (value.kind) {
        case Kind::String:
        case Kind::CharArray:
        case Kind::Object:
            return fake().newRef(FakeJniEnv::Ref{value.kind, value.text, value.chars});
        default:
            return nullptr;
    }
}

template <typename R>
R JNICALL callStaticV(JNIEnv*, jclass, jmethodID id, va_list args) {
    return convert<R>(invokeStatic(id, args));
}
template <typename R>
R JNICALL callStaticA(JNIEnv*, jclass, jmethodID id, const jvalue* args) {
    return convert<R>(invokeStatic(id, args));
}
template <typename R>
R JNICALL callStatic(JNIEnv*, jclass, jmethodID id, ...) {
    va_list args;
    va_start(args, id);
    R result = convert<R>(invokeStatic(id, args));
    va_end(args);
    return result;
}

void JNICALL callStaticVoidV(JNIEnv*, jclass, jmethodID id, va_list args) {
    invokeStatic(id, args);
}
void JNICALL callStaticVoidA(JNIEnv*, jclass, jmethodID id, const jvalue* args) {
    invokeStatic(id, args);
}
void JNICALL callStaticVoid(JNIEnv*, jclass, jmethodID id, ...) {
    va_list args;
    va_start(args, id);
    invokeStatic(id, args);
    va_end(args);
}

// ---- Classes, methods, references and exceptions.

jint JNICALL getVersion(JNIEnv*) {
    return JNI_VERSION_1_6;
}

jclass JNICALL findClass(JNIEnv*, const char* name) {
    if (!ENGINE_ASSERT(name != nullptr)) {
        return nullptr;
    }
    return static_cast<jclass>(fake().newRef(FakeJniEnv::Ref{Kind::Object, name, {}}));
}

jmethodID JNICALL getStaticMethodID(JNIEnv*, jclass cls, const char* name, const char* signature) {
    const FakeJniEnv::Ref* ref = fake().lookup(cls);
    if (!ENGINE_ASSERT(ref != nullptr && ref->kind == Kind::Object && name != nullptr &&
                       signature != nullptr)) {
        return nullptr;
    }
    if (!JavaBridge::getInstance().hasHandler(ref->text, name, signature)) {
        fake().setPendingException(true);  // NoSuchMethodError, as a JVM would raise
        return nullptr;
    }
    return fake().methodId(ref->text, name, signature);
}

jobject JNICALL newRefCopy(JNIEnv*, jobject object) {
    const FakeJniEnv::Ref* ref = fake().lookup(object);
    return ref != nullptr ? fake().newRef(*ref) : nullptr;
}

void JNICALL deleteReference(JNIEnv*, jobject object) {
    fake().deleteRef(object);
}

jboolean JNICALL exceptionCheck(JNIEnv*) {
    return fake().pendingException() ? JNI_TRUE : JNI_FALSE;
}

jthrowable JNICALL exceptionOccurred(JNIEnv*) {
    if (!fake().pendingException()) {
        return nullptr;
    }
    return static_cast<jthrowable>(
        fake().newRef(FakeJniEnv::Ref{Kind::Object, "java/lang/NoSuchMethodError", {}}));
}

void JNICALL exceptionClear(JNIEnv*) {
    fake().setPendingException(false);
}

void JNICALL exceptionDescribe(JNIEnv*) {
    if (fake().pendingException()) {
        log("java.lang.NoSuchMethodError (no answer configured)");
    }
}

// ---- Strings and char arrays.

jstring JNICALL newStringUTF(JNIEnv*, const char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    return static_cast<jstring>(fake().newRef(FakeJniEnv::Ref{Kind::String, text, {}}));
}

jsize JNICALL getStringUTFLength(JNIEnv*, jstring string) {
    const FakeJniEnv::Ref* ref = fake().lookup(string);
    if (!ENGINE_ASSERT(ref != nullptr && ref->kind == Kind::String)) {
        return 0;
    }
    return static_cast<jsize>(ref->text.size());
}

const char* JNICALL getStringUTFChars(JNIEnv*, jstring string, jboolean* isCopy) {
    const FakeJniEnv::Ref* ref = fake().lookup(string);
    if (!ENGINE_ASSERT(ref != nullptr && ref->kind == Kind::String)) {
        return nullptr;
    }
    if (isCopy != nullptr) {
        *isCopy = JNI_TRUE;
    }
    std::unique_ptr<char[]> copy(new char[ref->text.size() + 1]);
    std::memcpy(copy.get(), ref->text.c_str(), ref->text.size() + 1);
    return fake().keepUtf(std::move(copy));
}

void JNICALL releaseStringUTFChars(JNIEnv*, jstring, const char* chars) {
    fake().releaseUtf(chars);
}

jsize JNICALL getArrayLength(JNIEnv*, jarray array) {
    const FakeJniEnv::Ref* ref = fake().lookup(array);
    if (!ENGINE_ASSERT(ref != nullptr && ref->kind == Kind::CharArray)) {
        return 0;
    }
    return static_cast<jsize>(ref->chars.size());
}

jcharArray JNICALL newCharArray(JNIEnv*, jsize length) {
    if (!ENGINE_ASSERT(length >= 0)) {
        return nullptr;
    }
    FakeJniEnv::Ref ref{Kind::CharArray, "", std::vector<jchar>(static_cast<size_t>(length), 0)};
    return static_cast<jcharArray>(fake().newRef(std::move(ref)));
}

jchar* JNICALL getCharArrayElements(JNIEnv*, jcharArray array, jboolean* isCopy) {
    const FakeJniEnv::Ref* ref = fake().lookup(array);
    if (!ENGINE_ASSERT(ref != nullptr && ref->kind == Kind::CharArray)) {
        return nullptr;
    }
    if (isCopy != nullptr) {
        *isCopy = JNI_TRUE;
    }
    std::unique_ptr<jchar[]> copy(new jchar[ref->chars.size() + 1]);
    std::copy(ref->chars.begin(), ref->chars.end(), copy.get());
    return fake().keepChars(std::move(copy));
}

void JNICALL releaseCharArrayElements(JNIEnv*, jcharArray array, jchar* elements, jint mode) {
    FakeJniEnv::Ref* ref = fake().lookupMutable(array);
    if (ref != nullptr && elements != nullptr && mode != JNI_ABORT) {
        std::copy(elements, elements + ref->chars.size(), ref->chars.begin());
    }
    if (mode != JNI_COMMIT) {
        fake().releaseChars(elements);
    }
}

bool regionFits(const FakeJniEnv::Ref* ref, jsize start, jsize length) {
    return ref != nullptr && ref->kind == Kind::CharArray && start >= 0 && length >= 0 &&
           static_cast<size_t>(start) + static_cast<size_t>(length) <= ref->chars.size();
}

void JNICALL getCharArrayRegion(JNIEnv*, jcharArray array, jsize start, jsize length, jchar* out) {
    const FakeJniEnv::Ref* ref = fake().lookup(array);
    if (ENGINE_ASSERT(regionFits(ref, start, length) && (out != nullptr || length == 0))) {
        std::copy(ref->chars.begin() + start, ref->chars.begin() + start + length, out);
    }
}

void JNICALL setCharArrayRegion(JNIEnv*, jcharArray array, jsize start, jsize length, const jchar* in) {
    FakeJniEnv::Ref* ref = fake().lookupMutable(array);
    if (ENGINE_ASSERT(regionFits(ref, start, length) && (in != nullptr || length == 0))) {
        std::copy(in, in + length, ref->chars.begin() + start);
    }
}

// ---- The stand-in VM: every thread gets the one env.

jint JNICALL vmGetEnv(JavaVM*, void** env, jint) {
    *env = fake().env();
    return JNI_OK;
}

jint JNICALL vmAttach(JavaVM*, void** env, void*) {
    *env = fake().env();
    return JNI_OK;
}

jint JNICALL vmDetach(JavaVM*) {
    return JNI_OK;
}

jint JNICALL vmDestroy(JavaVM*) {
    ENGINE_ASSERT(!"the stand-in VM is never destroyed");
    return JNI_ERR;
}

}  // namespace

FakeJniEnv& FakeJniEnv::getInstance() {
    static FakeJniEnv instance;
    return instance;
}

FakeJniEnv::FakeJniEnv() : m_tTable(), m_tEnv(), m_tVmTable(), m_tVm(), m_bException(false) {
#define ENGINE_JNI_SLOT(name) fillSlot<kSlot_##name>(m_tTable.name);
#include "engine/jni/JniSlots.inc"
#undef ENGINE_JNI_SLOT

    m_tTable.GetVersion = getVersion;
    m_tTable.FindClass = findClass;
    m_tTable.GetStaticMethodID = getStaticMethodID;
    m_tTable.NewGlobalRef = newRefCopy;
    m_tTable.NewLocalRef = newRefCopy;
    m_tTable.DeleteGlobalRef = deleteReference;
    m_tTable.DeleteLocalRef = deleteReference;
    m_tTable.ExceptionCheck = exceptionCheck;
    m_tTable.ExceptionOccurred = exceptionOccurred;
    m_tTable.ExceptionClear = exceptionClear;
    m_tTable.ExceptionDescribe = exceptionDescribe;

    m_tTable.CallStaticVoidMethod = callStaticVoid;
    m_tTable.CallStaticVoidMethodV = callStaticVoidV;
    m_tTable.CallStaticVoidMethodA = callStaticVoidA;
    m_tTable.CallStaticBooleanMethod = callStatic<jboolean>;
    m_tTable.CallStaticBooleanMethodV = callStaticV<jboolean>;
    m_tTable.CallStaticBooleanMethodA = callStaticA<jboolean>;
    m_tTable.CallStaticIntMethod = callStatic<jint>;
    m_tTable.CallStaticIntMethodV = callStaticV<jint>;
    m_tTable.CallStaticIntMethodA = callStaticA<jint>;
    m_tTable.CallStaticLongMethod = callStatic<jlong>;
    m_tTable.CallStaticLongMethodV = callStaticV<jlong>;
    m_tTable.CallStaticLongMethodA = callStaticA<jlong>;
    m_tTable.CallStaticFloatMethod = callStatic<jfloat>;
    m_tTable.CallStaticFloatMethodV = callStaticV<jfloat>;
    m_tTable.CallStaticFloatMethodA = callStaticA<jfloat>;
    m_tTable.CallStaticDoubleMethod = callStatic<jdouble>;
    m_tTable.CallStaticDoubleMethodV = callStaticV<jdouble>;
    m_tTable.CallStaticDoubleMethodA = callStaticA<jdouble>;
    m_tTable.CallStaticObjectMethod = callStatic<jobject>;
    m_tTable.CallStaticObjectMethodV = callStaticV<jobject>;
    m_tTable.CallStaticObjectMethodA = callStaticA<jobject>;

    m_tTable.NewStringUTF = newStringUTF;
    m_tTable.GetStringUTFLength = getStringUTFLength;
    m_tTable.GetStringUTFChars = getStringUTFChars;
    m_tTable.ReleaseStringUTFChars = releaseStringUTFChars;
    m_tTable.GetArrayLength = getArrayLength;
    m_tTable.NewCharArray = newCharArray;
    m_tTable.GetCharArrayElements = getCharArrayElements;
    m_tTable.ReleaseCharArrayElements = releaseCharArrayElements;
    m_tTable.GetCharArrayRegion = getCharArrayRegion;
    m_tTable.SetCharArrayRegion = setCharArrayRegion;

    m_tEnv.functions = &m_tTable;

    m_tVmTable.DestroyJavaVM = vmDestroy;
    m_tVmTable.AttachCurrentThread = vmAttach;
    m_tVmTable.DetachCurrentThread = vmDetach;
    m_tVmTable.GetEnv = vmGetEnv;
    m_tVmTable.AttachCurrentThreadAsDaemon = vmAttach;
    m_tVm.functions = &m_tVmTable;
}

jobject FakeJniEnv::newRef(Ref ref) {
    std::unique_ptr<Ref> owned(new Ref(std::move(ref)));
    jobject handle = reinterpret_cast<jobject>(owned.get());
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mRefs[handle] = std::move(owned);
    return handle;
}

const FakeJniEnv::Ref* FakeJniEnv::lookup(jobject object) {
    return lookupMutable(object);
}

FakeJniEnv::Ref* FakeJniEnv::lookupMutable(jobject object) {
    if (object == nullptr) {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_mRefs.find(object);
    if (!ENGINE_ASSERT(found != m_mRefs.end())) {
        return nullptr;
    }
    return found->second.get();
}

void FakeJniEnv::deleteRef(jobject object) {
    if (object == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_mRefs.find(object);
    if (ENGINE_ASSERT(found != m_mRefs.end())) {
        m_mRefs.erase(found);
    }
}

jmethodID FakeJniEnv::methodId(const std::string& className, const std::string& name,
                               const std::string& signature) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Method& m : m_dqMethods) {
        if (m.className == className && m.name == name && m.signature == signature) {
            return reinterpret_cast<jmethodID>(&m);
        }
    }
    m_dqMethods.push_back(Method{className, name, signature});
    return reinterpret_cast<jmethodID>(&m_dqMethods.back());
}

const FakeJniEnv::Method* FakeJniEnv::method(jmethodID id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Method& m : m_dqMethods) {
        if (reinterpret_cast<jmethodID>(const_cast<Method*>(&m)) == id) {
            return &m;
        }
    }
    ENGINE_ASSERT(!"a method id of this env");
    return nullptr;
}

const char* FakeJniEnv::keepUtf(std::unique_ptr<char[]> buffer) {
    const char* raw = buffer.get();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mUtf[raw] = std::move(buffer);
    return raw;
}

void FakeJniEnv::releaseUtf(const char* buffer) {
    if (buffer == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    ENGINE_ASSERT(m_mUtf.erase(buffer) == 1);
}

jchar* FakeJniEnv::keepChars(std::unique_ptr<jchar[]> buffer) {
    jchar* raw = buffer.get();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mChars[raw] = std::move(buffer);
    return raw;
}

void FakeJniEnv::releaseChars(const jchar* buffer) {
    if (buffer == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    ENGINE_ASSERT(m_mChars.erase(buffer) == 1);
}

size_t FakeJniEnv::liveReferenceCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mRefs.size();
}

size_t FakeJniEnv::liveBufferCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mUtf.size() + m_mChars.size();
}

}  // namespace engine
