// The library's entries from the Java shell: the VM hand-over when the library
// is loaded and the renderer's native initialisation when a GL surface exists.
#pragma once

#include <jni.h>

// What the renderer's native initialisation does: the first call sets the
// frame size, creates the application delegate and runs the launch; a later
// call (a new GL context) only reloads GL state, shaders and textures and
// posts "event_come_to_foreground".
void appNativeInit(int width, int height);
// Whether the first call has created the delegate.
bool appIsLaunched();

extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT void JNICALL Java_com_tovra_lib_EngineRenderer_nativeInit(JNIEnv* env, jobject renderer, jint width,
                                                                    jint height);
}
