// Messages encoded and decoded per second for a typical mix (30 % int-only, 50 % with
// strings, 20 % with arrays), beside a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AbstractData.h"
#include "ProtocolCreator.h"
#include "ProtocolMessages.h"
#include "ProtocolReader.h"

namespace {

// Three builders make messages whose contents depend only on the index, so every run handles the
// same bytes. makeMix gathers them and encodeAll turns them into wire form; each benchmark does
// this preparation before its loop, outside the timing. Encoding starts from the message objects,
// decoding and the plain copy from the wire bytes, and the copy serves as a floor for the other
// two.
AbstractData* intOnly(int i) {
    auto* m = new OPERATION_MoveToMap();
    m->setMapId(i);
    m->setX(i * 3);
    m->setY(i * 5);
    m->setMirrorId(7);
    m->setReason(1);
    m->setActivityId(-1);
    return m;
}

AbstractData* withStrings(int i) {
    auto* m = new CHANNEL_Chat();
    m->setSrc(1000 + i);
    m->setSrcName("player" + std::to_string(i));
    m->setDest(-1);
    // The u8 prefix fixes the eight Chinese characters as UTF-8, three bytes each, whatever
    // character set the compiler uses, so the text mixes multibyte and ASCII.
    m->setMsg(u8"\u4eca\u5929\u4e00\u8d77\u53bb\u526f\u672c\u5427 ready for the boss " + std::to_string(i));
    m->setTaskId(3);
    return m;
}

AbstractData* withArrays(int i) {
    auto* m = new OPERATION_TouchNpcResult();
    m->setMapNpcId(i);
    DynArray<std::string> texts(4);
    DynArray<std::string> cmds(4);
    DynArray<int> params(4);
    // Entry k lines up across the three arrays. For i = 12 the params are 12, 23, 34, 45, and the
    // same numbers serve again as icon ids.
    for (int k = 0; k < 4; ++k) {
        texts[k] = "entry " + std::to_string(k);
        cmds[k] = "NPC_TASK";
        params[k] = k * 11 + i;
    }
    m->setTexts(texts);
    m->setCmd(cmds);
    m->setParams(params);
    m->setContext("Welcome, traveller.");
    m->setTitle("Elder");
    m->setIconIds(params);
    return m;
}

// 100 messages: 30 int-only, 50 with strings, 20 with arrays, interleaved.
std::vector<std::unique_ptr<AbstractData> > makeMix() {
    std::vector<std::unique_ptr<AbstractData> > mix;
    for (int i = 0; i < 10; ++i) {
        // Indexes restart for each kind within a round: round 4 makes int-only 40 to 42, strings
        // 40 to 44 and arrays 40 and 41.
        for (int k = 0; k < 3; ++k) mix.emplace_back(intOnly(i * 10 + k));
        for (int k = 0; k < 5; ++k) mix.emplace_back(withStrings(i * 10 + k));
        for (int k = 0; k < 2; ++k) mix.emplace_back(withArrays(i * 10 + k));
    }
    return mix;
}

std::vector<DynArray<signed char> > encodeAll(std::vector<std::unique_ptr<AbstractData> >& mix) {
    std::vector<DynArray<signed char> > wire;
    for (auto& m : mix) wire.push_back(m->abstractDataToBytes());
    return wire;
}

size_t totalBytes(const std::vector<DynArray<signed char> >& wire) {
    size_t total = 0;
    for (const auto& w : wire) total += static_cast<size_t>(w.length());
    return total;
}

void BM_Encode(benchmark::State& state) {
    auto mix = makeMix();
    // One untimed encoding supplies the byte count; the rate relies on each later encoding having
    // the same length.
    const size_t bytes = totalBytes(encodeAll(mix));
    for (auto _ : state) {
        for (auto& m : mix) {
            // The result lives for one message only, so its creation and destruction are both
            // timed.
            DynArray<signed char> out = m->abstractDataToBytes();
            benchmark::DoNotOptimize(out.getPtr());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * mix.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_Decode(benchmark::State& state) {
    auto mix = makeMix();
    auto wire = encodeAll(mix);
    for (auto _ : state) {
        for (auto& w : wire) {
            // As the receive path does: a reader over a copy, the factory's class, the decode.
            signed char* buffer = new signed char[w.length()];
            std::memcpy(buffer, w.getPtr(), static_cast<size_t>(w.length()));
            ProtocolReader reader(buffer, 0, w.length());
            // The second and third bytes of an encoded message select the class to create, so this
            // depends on the encoder putting them there.
            std::unique_ptr<AbstractData> m(ProtocolCreator::New(w.getPtr()[1], w.getPtr()[2]));
            benchmark::DoNotOptimize(m->protocolReaderToAbstractData(&reader));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * totalBytes(wire)));
}

void BM_MemcpySameBytes(benchmark::State& state) {
    auto mix = makeMix();
    auto wire = encodeAll(mix);
    // The target is sized once for all messages, so the loop measures copying without allocation.
    std::vector<signed char> target(totalBytes(wire));
    for (auto _ : state) {
        size_t at = 0;
        for (auto& w : wire) {
            std::memcpy(target.data() + at, w.getPtr(), static_cast<size_t>(w.length()));
            at += static_cast<size_t>(w.length());
        }
        // Tells the compiler that memory may be observed here, so the copies count as used.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * target.size()));
}

}  // namespace

// One iteration is a pass over all 100 messages, so divide the reported time by 100 for a single
// message.
BENCHMARK(BM_Encode);
BENCHMARK(BM_Decode);
BENCHMARK(BM_MemcpySameBytes);
BENCHMARK_MAIN();
