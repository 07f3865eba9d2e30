// The NPC task dialog: the talk of an NPC with its task and function entries,
// and the multi-page talk before accepting or handing in a task. It shows the
// answer to touching an NPC and sends the requests that follow from a click:
// touching the NPC again for an entry, accepting a task, handing one in.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Geometry.h"
#include "ui/base/qorUiTouchLayer.h"

class AbstractData;
class KChatJsonNode;
class OPERATION_TouchNpcResult;
class TASK_SendTaskDesc;
class qorHyperTextLayer;
class qorUiScrollLayer;
class qorUiVirtualMenu;
namespace engine {
class Array;
class Node;
class Sprite;
class String;
}  // namespace engine
namespace TOVRA {
class Task;
}

// One page of talk: its text and the texts and tags of its task and function entries.
class qorNpcTaskPage : public engine::Object {
  public:
    // Autoreleased; empty text and lists.
    static qorNpcTaskPage* create();
    qorNpcTaskPage();
    ~qorNpcTaskPage() override;

    virtual engine::String* getStrDes() const { return m_pStrDes; }
    virtual void setStrDes(engine::String* text);
    virtual engine::Array* getStrItemArr() const { return m_pStrItemArr; }
    virtual void setStrItemArr(engine::Array* texts);
    virtual engine::Array* getStrItemTagArr() const { return m_pStrItemTagArr; }
    virtual void setStrItemTagArr(engine::Array* tags);
    virtual engine::Array* getFuncItemArr() const { return m_pFuncItemArr; }
    virtual void setFuncItemArr(engine::Array* texts);
    virtual engine::Array* getFuncItemTagArr() const { return m_pFuncItemTagArr; }
    virtual void setFuncItemTagArr(engine::Array* tags);

  private:
    engine::String* m_pStrDes = nullptr;       // retained
    engine::Array* m_pStrItemArr = nullptr;    // of engine::String, retained
    engine::Array* m_pStrItemTagArr = nullptr; // of engine::Integer, retained
    engine::Array* m_pFuncItemArr = nullptr;
    engine::Array* m_pFuncItemTagArr = nullptr;
};

// One entry button with its rich text centred on it.
class qorNpcTaskItem : public engine::MenuItemSprite {
  public:
    // Style 1 or more: a task entry; below 1: a function entry. Null when the
    // button pictures cannot be made.
    static qorNpcTaskItem* create(engine::Object* target, void (engine::Object::*selector)(engine::Object*),
                                  float style);
    ~qorNpcTaskItem() override;
    void setString(const std::string& text);
    const engine::Color3& getTextColor() const { return m_tColor; }
    KChatJsonNode* getTextNode() const { return m_pTextNode; }

  private:
    engine::Color3 m_tColor;
    KChatJsonNode* m_pTextNode = nullptr;  // retained
};

// A task description sent by the server.
class qorTaskDes : public engine::Object {
  public:
    static qorTaskDes* create();
    qorTaskDes();
    ~qorTaskDes() override;
    void task_parseTaskDesc(TASK_SendTaskDesc* message);
    // The rewards as a rich-text element list, printed as JSON text.
    std::string toDescPrise() const;

    int m_nTaskId = 0;
    signed char m_cFinished = 0;
    std::string m_strTaskName;
    std::string m_strTaskDesc;
    engine::Array* m_pRequirements = nullptr;    // of TOVRA::Requirement, retained
    engine::Array* m_pRewards = nullptr;         // of TOVRA::Reward, retained
    engine::Array* m_pSelectRewards = nullptr;   // of TOVRA::Reward, retained
    bool m_bParsed = false;
};

class qorNpcTaskDialog : public qorUiTouchLayer {
  public:
    enum { kTagClose = 0xFFFF };
    enum { kStateEntries = 0, kStateAccept = 1, kStateFinish = 2 };
    // The NPC whose touch starts the first tutorial.
    static constexpr int kFirstGuideNpc = 13762572;

    // Autoreleased with touches on and its handlers registered; null when the
    // layer cannot be set up.
    static qorNpcTaskDialog* create();
    qorNpcTaskDialog();
    ~qorNpcTaskDialog() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    static void setIsShowing(bool showing) { s_bIsShowing = showing; }
    static bool getIsShowing() { return s_bIsShowing; }

    virtual int getDlgState() const { return m_nDlgState; }
    virtual void setDlgState(int state) { m_nDlgState = state; }
    virtual engine::Array* getPageArr() const { return m_pPageArr; }
    virtual void setPageArr(engine::Array* pages);
    virtual int getAcceptTaskID() const { return m_nAcceptTaskID; }
    virtual void setAcceptTaskID(int id) { m_nAcceptTaskID = id; }

    void initWithTouchNpcResult(int pictureId, OPERATION_TouchNpcResult* result);
    void initWithTaskAccept(TOVRA::Task* task);
    void initWithTaskFinish(TOVRA::Task* task);

    // Touches off, then the message goes out.
    void sendRequest(AbstractData* message);
    void onClose(engine::Object* sender);
    void onClickItem(engine::Object* sender);

    // Pages from a talk text: description and button caption in turns.
    static engine::Array* createPage(const std::string& text, const std::string& extra);
    // At least one command is exactly "NPC_TASK".
    static bool touchNpcResultIsNeedDlg(OPERATION_TouchNpcResult* result);
    // The entry indexes with main-task entries first, each group in order.
    static std::vector<int> sortItemArr(const std::vector<std::string>& texts);
    static std::string buildTaskPriseDes(TOVRA::Task* task);

    void initPage(engine::Array* pages);
    void reflash();
    bool reSendTouchNpc();
    bool handleSegment(AbstractData* message);
    void npcResDownload(const char* fullPath, const char* path, int userData);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    // For the dialog's readers.
    int getPageIndex() const { return m_nPageIndex; }
    int getFinishTaskID() const { return m_nFinishTaskID; }
    int getPictureId() const { return m_nPictureId; }
    const std::string& getTitle() const { return m_strTitle; }
    const std::string& getRewardText() const { return m_strRewardText; }
    qorUiScrollLayer* getTaskList() const { return m_pTaskList; }
    qorUiScrollLayer* getFuncList() const { return m_pFuncList; }
    qorHyperTextLayer* getTalkText() const { return m_pTalkText; }
    engine::Node* getRewardTitle() const { return m_pRewardTitle; }
    engine::Sprite* getPortrait() const { return m_pPortrait; }
    engine::Node* getNamePlate() const { return m_pNamePlate; }
    qorUiVirtualMenu* getButtons() const { return m_pButtons; }
    // The task or function entry at that row, or null.
    qorNpcTaskItem* getTaskItem(int row) const;
    qorNpcTaskItem* getFuncItem(int row) const;

  private:
    void initWithBase(engine::Array* pages, int pictureId, const std::string& title);
    void initItemLayer(qorUiScrollLayer* list, engine::Array* texts, engine::Array* tags, float style);
    void setRewardShown(bool shown);
    void buildLayout();
    void handleSendTask(AbstractData* message);
    void handleSendTaskDesc(AbstractData* message);
    void handleTaskCompleted(AbstractData* message);
    // The number of entries the stored touch result holds in all its lists.
    int entryCount() const;

    static bool s_bIsShowing;

    int m_nDlgState = kStateEntries;
    engine::Array* m_pPageArr = nullptr;  // of qorNpcTaskPage, retained
    int m_nPageIndex = 0;
    int m_nPictureId = 0;
    int m_nAcceptTaskID = 0;
    int m_nFinishTaskID = 0;
    OPERATION_TouchNpcResult* m_pTouchResult = nullptr;  // owned
    std::string m_strTitle;
    std::string m_strPortraitPath;
    std::string m_strRewardText;
    bool m_bClosed = false;

    engine::Sprite* m_pBackground = nullptr;
    qorUiVirtualMenu* m_pButtons = nullptr;  // retained
    qorHyperTextLayer* m_pTalkText = nullptr;
    KChatJsonNode* m_pRewardNode = nullptr;
    engine::Node* m_pRewardTitle = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::Node* m_pNamePlate = nullptr;
    qorUiScrollLayer* m_pTaskList = nullptr;
    qorUiScrollLayer* m_pFuncList = nullptr;
    engine::Rect m_tTalkRect;
    engine::Point m_tTaskListPos;
    engine::Point m_tFuncListPos;
};
