/*
 * Turns each request into a call of a Java method on the host activity, looked up by name and
 * signature. Showing a page takes two calls, the rectangle first and then the address, and a later
 * change of address reuses the second. Nothing is kept between requests: the activity is fetched
 * anew each time, and without one the request ends with no log line.
 */
#include "Scene/UI/CUIWebView.h"

#include "AppShell/HostActivity.h"

#include "engine/base/Log.h"

#include <jni.h>

namespace {

void loadAddress(jobject activity, const char* url)
{
    const bool called = HostActivity::call(activity, "updateURL", "(Ljava/lang/String;)V",
                                           [url](JNIEnv* env, jobject object, jmethodID method) {
                                               // A null url reaches Java as an empty string; the
                                               // local reference is held until the call returns.
                                               engine::JavaLocalRef<jstring> address =
                                                   engine::JavaBridge::newString(env, url ? url : "");
                                               env->CallVoidMethod(object, method, address.get());
                                           });
    if (!called) engine::log("jni:updateURL 函数不存在");
}

} // namespace

CUIWebView* CUIWebView::create()
{
    return engine::createAutoreleased<CUIWebView>();
}

void CUIWebView::showWebView(const char* url, float x, float y, float width, float height)
{
    engine::JavaLocalRef<jobject> activity = HostActivity::get();
    if (!activity) return;
    const bool shown = HostActivity::call(activity.get(), "showWebView", "(IIII)V",
                                          [&](JNIEnv* env, jobject object, jmethodID method) {
                                              // The signature wants four ints and a variadic call
                                              // would pass floats as doubles, hence the casts:
                                              // 10.9 arrives as 10.
                                              env->CallVoidMethod(object, method, static_cast<jint>(x),
                                                                  static_cast<jint>(y), static_cast<jint>(width),
                                                                  static_cast<jint>(height));
                                          });
    if (!shown) engine::log("jni:showWebView 函数不存在");
    // Runs even if the call above failed, so the address is still sent.
    loadAddress(activity.get(), url);
}

void CUIWebView::updateURL(const char* url)
{
    engine::JavaLocalRef<jobject> activity = HostActivity::get();
    if (activity) loadAddress(activity.get(), url);
}

void CUIWebView::removeWebView()
{
    engine::JavaLocalRef<jobject> activity = HostActivity::get();
    if (!activity) return;
    const bool removed = HostActivity::call(activity.get(), "removeWebView", "()V",
                                            [](JNIEnv* env, jobject object, jmethodID method) {
                                                env->CallVoidMethod(object, method);
                                            });
    if (!removed) engine::log("jni:removeWebView 函数不存在");
}
