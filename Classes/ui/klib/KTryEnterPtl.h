// A one-shot request: sends the message the caller built and, on its answer
// (the message of the request's main type and the answer's sub type) or its
// failure message (-127/2 naming the request), calls back once with the
// result and gives up one reference: the one its caller retained and handed
// over. Every other message of the main type, pushes included, passes on.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Object.h"

class AbstractData;

class KTryEnterPtl : public engine::Object {
  public:
    enum Result { kNotAnswered = -1, kAnswered = 0, kFailed = 1 };

    // New, constructed with the values, listening, autoreleased. The caller
    // retains it once; the answer releases that reference. Without an answer
    // sub type the answer has the request's own.
    static KTryEnterPtl* create(AbstractData* data, const engine::ObjectCallback& callback);
    static KTryEnterPtl* create(AbstractData* data, int answerSubType,
                                const engine::ObjectCallback& callback);
    template <typename T, typename C>
    static KTryEnterPtl* create(AbstractData* data, T* target, void (C::*fn)(engine::Object*)) {
        return create(data, engine::ObjectCallback(target, fn));
    }
    template <typename T, typename C>
    static KTryEnterPtl* create(AbstractData* data, int answerSubType, T* target,
                                void (C::*fn)(engine::Object*)) {
        return create(data, answerSubType, engine::ObjectCallback(target, fn));
    }
    ~KTryEnterPtl() override;

    virtual void registerReceiveCallback(bool on);
    // Consumes the first answer or failure message and passes every other
    // message on; the release it then makes waits for the end of the frame.
    virtual bool onReceiveData(AbstractData* message);
    virtual int getResult() const { return m_nResult; }
    virtual void setResult(int result) { m_nResult = result; }
    virtual AbstractData* getData() const { return m_pData; }
    virtual void setData(AbstractData* data) { m_pData = data; }

    // Sends the request (handed to the connection), marked for a reply; -1 without one.
    int tryEnter();

  protected:
    KTryEnterPtl(AbstractData* data, const engine::ObjectCallback& callback);
    KTryEnterPtl(AbstractData* data, int answerSubType, const engine::ObjectCallback& callback);

  private:

    AbstractData* m_pData;  // owned until tryEnter hands it on
    int m_nMainType;
    int m_nSubType;
    int m_nAnswerSubType;
    engine::ObjectCallback m_fnCallback;  // target not retained
    int m_nResult = kNotAnswered;
    bool m_bDone = false;
};
