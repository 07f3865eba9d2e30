// One daily task of the entry the activity page shows: what the server sent
// for it, with its own slice of the entry's reward items. The page reads the
// reward arrays for its cells and the ids, items and counts for a claim.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "lib/brewlib/DynArray.h"

// A plain holder of values: no setter checks its input or touches another field, so whoever fills
// a record must keep the fields consistent. The reward data is spread over parallel arrays, and
// nothing here forces them to the same length. Code that walks them by index has to test the index
// against each array it reads.
class xpActivityTaskDesc : public engine::Object {
  public:
    // An empty record, autoreleased.
    static xpActivityTaskDesc* create();

    virtual int getEntryId() const { return m_nEntryId; }
    virtual void setEntryId(int value) { m_nEntryId = value; }
    virtual int getPlayerTaskId() const { return m_nPlayerTaskId; }
    virtual void setPlayerTaskId(int value) { m_nPlayerTaskId = value; }
    virtual int getTaskStatus() const { return m_nTaskStatus; }
    virtual void setTaskStatus(int value) { m_nTaskStatus = value; }
    virtual int getTargetCount() const { return m_nTargetCount; }
    virtual void setTargetCount(int value) { m_nTargetCount = value; }
    virtual std::string getTargetText() const { return m_strTargetText; }
    // Text setters take their argument by value and move it in: a caller's own string stays
    // intact, and a temporary is not copied a second time.
    virtual void setTargetText(std::string value) { m_strTargetText = std::move(value); }
    virtual std::string getTargetValue() const { return m_strTargetValue; }
    virtual void setTargetValue(std::string value) { m_strTargetValue = std::move(value); }
    // The array getters return by value, so a loop should fetch the array once and index that, not
    // call the getter for each element.
    virtual DynArray<int> getItemCount() const { return m_tItemCount; }
    virtual void setItemCount(DynArray<int> value) { m_tItemCount = std::move(value); }
    virtual DynArray<int> getItemId() const { return m_tItemId; }
    virtual void setItemId(DynArray<int> value) { m_tItemId = std::move(value); }
    virtual DynArray<std::string> getItemName() const { return m_tItemName; }
    virtual void setItemName(DynArray<std::string> value) { m_tItemName = std::move(value); }
    virtual DynArray<int> getItemIcon() const { return m_tItemIcon; }
    virtual void setItemIcon(DynArray<int> value) { m_tItemIcon = std::move(value); }
    // A separate array from the one behind getItemCount(); both hold int, so the compiler will not
    // notice if the two are swapped.
    virtual DynArray<int> getCount() const { return m_tCount; }
    virtual void setCount(DynArray<int> value) { m_tCount = std::move(value); }
    // One byte per element, not a bool, so test it against 0.
    virtual DynArray<unsigned char> getOptional() const { return m_tOptional; }
    virtual void setOptional(DynArray<unsigned char> value) { m_tOptional = std::move(value); }
    virtual int getPrompt() const { return m_nPrompt; }
    virtual void setPrompt(int value) { m_nPrompt = value; }
    virtual std::string getContent() const { return m_strContent; }
    virtual void setContent(std::string value) { m_strContent = std::move(value); }
    virtual std::string getJumpName() const { return m_strJumpName; }
    virtual void setJumpName(std::string value) { m_strJumpName = std::move(value); }
    virtual std::string getJumpDesc() const { return m_strJumpDesc; }
    virtual void setJumpDesc(std::string value) { m_strJumpDesc = std::move(value); }
    virtual std::string getTaskScript() const { return m_strTaskScript; }
    virtual void setTaskScript(std::string value) { m_strTaskScript = std::move(value); }

  private:
    // Private, so that records come from create() and are already in the autorelease pool.
    xpActivityTaskDesc() = default;

    // The numbers start at 0 and the texts and arrays empty, so a field nobody has set cannot be
    // told from one set to 0.
    int m_nEntryId = 0;
    int m_nPlayerTaskId = 0;
    int m_nTaskStatus = 0;
    int m_nTargetCount = 0;
    std::string m_strTargetText;
    std::string m_strTargetValue;
    DynArray<int> m_tItemCount;
    DynArray<int> m_tItemId;
    DynArray<std::string> m_tItemName;
    DynArray<int> m_tItemIcon;
    DynArray<int> m_tCount;
    DynArray<unsigned char> m_tOptional;
    int m_nPrompt = 0;
    std::string m_strContent;
    std::string m_strJumpName;
    std::string m_strJumpDesc;
    std::string m_strTaskScript;
};
