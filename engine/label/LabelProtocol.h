// What every label kind answers: its text.
#pragma once

namespace engine {

class LabelProtocol {
  public:
    virtual ~LabelProtocol() = default;
    virtual void setString(const char* text) = 0;
    virtual const char* getString() const = 0;
};

}  // namespace engine
