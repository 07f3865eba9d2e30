// What an edit box tells its delegate (which it does not retain).
#pragma once

#include <string>

namespace engine {

class EditBox;

class EditBoxDelegate {
  public:
    virtual ~EditBoxDelegate() = default;

    virtual void editingDidBegin(EditBox* box) { (void)box; }
    virtual void editingDidEnd(EditBox* box) { (void)box; }
    virtual void textChanged(EditBox* box, const std::string& text) {
        (void)box;
        (void)text;
    }
    virtual void returned(EditBox* box) { (void)box; }
};

}  // namespace engine
