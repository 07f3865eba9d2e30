/*
 * Tells a first launch from a renewed GL context by asking the director for its open surface. Only
 * a launch creates the delegate, whose pointer also answers appIsLaunched.
 */
#include "platform/NativeEntry.h"

#include "engine/draw/Primitives.h"
#include "engine/jni/JniHelper.h"
#include "engine/platform/Notifications.h"
#include "engine/render/Gl.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Surface.h"
#include "engine/shader/Shaders.h"
#include "engine/texture/Textures.h"
#include "qor/base/AppDelegate.h"

namespace {

AppDelegate* s_pAppDelegate = nullptr;  // one per process, never deleted

}  // namespace

void appNativeInit(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenSurface() != nullptr) {
        // GL objects die with their context, so the cached state is dropped before anything is
        // rebuilt. The event follows the reloads, so its listeners find shaders and textures
        // renewed.
        engine::gl::invalidateStateCache();
        engine::Shaders::getInstance().reloadDefaultShaders();
        engine::Primitives::init();
        engine::Textures::getInstance().reloadAllTextures();
        engine::Notifications::getInstance().postNotification("event_come_to_foreground");
        director->setGLDefaultValues();
        return;
    }
    // The delegate exists but no surface is open: the launch is not run a second time.
    if (s_pAppDelegate != nullptr) {
        return;
    }
    // The size is set before run so that the launch can already read it.
    engine::Surface::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    s_pAppDelegate = new AppDelegate();
    engine::Application::getInstance()->run();
}

bool appIsLaunched() {
    return s_pAppDelegate != nullptr;
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
    (void)reserved;
    return engine::jni::onLoad(vm);
}

JNIEXPORT void JNICALL Java_com_tovra_lib_EngineRenderer_nativeInit(JNIEnv* env, jobject renderer, jint width,
                                                                    jint height) {
    (void)env;
    (void)renderer;
    appNativeInit(static_cast<int>(width), static_cast<int>(height));
}
}
