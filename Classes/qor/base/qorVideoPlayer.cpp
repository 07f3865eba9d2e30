/*
 * Forwards start, stop and poll requests to static Java methods through JNI, looking the method up
 * again on each call and keeping no playback state here.
 */
#include "qor/base/qorVideoPlayer.h"

#include "engine/jni/JniHelper.h"

namespace {

// Runs the activity's static method; false when it cannot be found.
bool callVoid(const char* method) {
    engine::jni::MethodInfo info;
    if (!engine::jni::findStaticMethod(info, qorVideoPlayer::kActivityClass, method, "()V")) {
        return false;
    }
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    // A Java exception left pending would upset later JNI calls on this thread. The result stays
    // true even then, as it only tells that the method was found.
    if (info.env->ExceptionCheck()) {
        info.env->ExceptionClear();
    }
    info.env->DeleteLocalRef(info.classID);
    return true;
}

}  // namespace

const char* const qorVideoPlayer::kActivityClass = "com/tovra/tovraAndroid";

void qorVideoPlayer::playVideo() {
    callVoid("playVideo");
}

void qorVideoPlayer::stopVideo() {
    callVoid("stopVideo");
}

bool qorVideoPlayer::isPlaying() {
    engine::jni::MethodInfo info;
    if (!engine::jni::findStaticMethod(info, kActivityClass, "isPlaying", "()Z")) {
        return false;
    }
    jboolean playing = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
    if (info.env->ExceptionCheck()) {
        info.env->ExceptionClear();
        // After a throw the returned value means nothing, so a failed poll counts as not playing.
        playing = JNI_FALSE;
    }
    info.env->DeleteLocalRef(info.classID);
    return playing == JNI_TRUE;
}
