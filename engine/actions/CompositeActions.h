// Actions made of actions: Sequence (one after another, the time left when a
// step ends carrying into the next within the frame), Spawn (together; as
// long as the longest), Repeat (n cycles) and RepeatForever (never done; the
// surplus of a cycle carries into the next). Each retains its parts.
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Array;

class Sequence : public FiniteTimeAction {
public:
    // Null members are skipped.
    template <typename... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions... rest) {
        return createWithArray(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Sequence* createWithArray(const std::vector<FiniteTimeAction*>& actions);
    // Members that are not finite-time actions are refused.
    static Sequence* createWithArray(const Array* actions);
    ~Sequence() override;

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    size_t getStepCount() const { return m_vActions.size(); }

private:
    bool init(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> m_vActions;
    size_t m_uCurrent = 0;
    bool m_bCurrentStarted = false;
};

class Spawn : public FiniteTimeAction {
public:
    template <typename... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions... rest) {
        return createWithArray(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Spawn* createWithArray(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithArray(const Array* actions);
    ~Spawn() override;

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

private:
    bool init(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> m_vActions;
    std::vector<bool> m_vFinished;
};

class Repeat : public FiniteTimeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    FiniteTimeAction* getInnerAction() const { return m_pInner; }

private:
    FiniteTimeAction* m_pInner = nullptr;
    unsigned int m_uTimes = 1;
    unsigned int m_uDone = 0;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    FiniteTimeAction* getInnerAction() const { return m_pInner; }

private:
    FiniteTimeAction* m_pInner = nullptr;
};

}  // namespace engine
