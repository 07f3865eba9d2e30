// Developer screen: name, password and e-mail edit boxes that log their
// events and name the box that returned in a label. A password box's text
// is never logged.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/EditBoxDelegate.h"

namespace engine {
class EditBox;
class Object;
class TtfLabel;
}  // namespace engine

class EditBoxTest : public engine::Layer, public engine::EditBoxDelegate {
  public:
    static EditBoxTest* create();
    EditBoxTest();

    void toExtensionsMainLayer(engine::Object* /*sender*/) {}
    void editingDidBegin(engine::EditBox* box) override;
    void editingDidEnd(engine::EditBox* box) override;
    void textChanged(engine::EditBox* box, const std::string& text) override;
    void returned(engine::EditBox* box) override;

    engine::EditBox* getNameBox() const { return m_pName; }
    engine::EditBox* getPasswordBox() const { return m_pPassword; }
    engine::EditBox* getEmailBox() const { return m_pEmail; }
    engine::TtfLabel* getReturnLabel() const { return m_pReturnLabel; }

  private:
    engine::TtfLabel* m_pReturnLabel = nullptr;
    engine::EditBox* m_pName = nullptr;
    engine::EditBox* m_pPassword = nullptr;
    engine::EditBox* m_pEmail = nullptr;
};
