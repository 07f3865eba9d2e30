// Fetches the game server list from the area server and fills the login
// data's server array with one record per entry; then tells the owner
// whether the fetch succeeded. The owner keeps the loader retained while it
// runs and clears its callbacks before letting it go.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "ui/loagin/CQLoginCallFunc.h"

class KSpineJson;
namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class CQHttpLoadServerList : public engine::Object {
  public:
    // Rows past this many are logged and dropped.
    static constexpr int kMaxServers = 1000;

    // Autoreleased; nothing sent yet.
    static CQHttpLoadServerList* create(engine::Object* target, SEL_LoginCallFunc success, SEL_LoginCallFunc failure);

    // Sends the list request and shows one busy circle.
    void connect();
    // Forgets the target and both callbacks: a late answer only closes the circles.
    void clearCallback();
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    // Empties the server array and fills it from the document's elements
    // (objects only, at most kMaxServers; a document that is not an array gives
    // none); nothing changes without a document.
    void parseServerList(const KSpineJson& root);

    // The list request's address.
    static std::string getUrlForServerList();

  private:
    engine::Object* m_pTarget = nullptr;  // not retained
    SEL_LoginCallFunc m_pSuccess = nullptr;
    SEL_LoginCallFunc m_pFailure = nullptr;
};
