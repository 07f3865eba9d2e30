// The channel's push plug-in: the push service, its alias and tags, and its
// action listener.
#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace engine {
namespace channel {

class Framework;
class PushActionListener;

class PushPlugin {
  public:
    explicit PushPlugin(Framework& framework);

    void start();
    void close();
    bool isStarted() const;
    void setAlias(const std::string& alias);
    void deleteAlias(const std::string& alias);
    void setTags(const std::vector<std::string>& tags);
    void deleteTags(const std::vector<std::string>& tags);
    void setActionListener(PushActionListener* listener);
    PushActionListener* actionListener() const;

  private:
    Framework& m_framework;
    std::atomic<bool> m_bStarted{false};
    std::atomic<PushActionListener*> m_pListener{nullptr};
};

}  // namespace channel
}  // namespace engine
