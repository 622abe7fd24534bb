// fuzz_warehouse_store.cpp — the warehouse store under any sequence of
// operations read from the bytes: a capacity, then steps of one operation
// byte, one type byte and a 32-bit amount (add, take, fitting, available, and
// the callers' fitting-then-add). A plain model of the stock runs alongside;
// after every step the store must agree with it and keep its invariants: one
// entry per type, types 1..59, counts above 0, order of first arrival, a total
// that never wraps, and a fitting-then-add that never fills past the capacity.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "level/trade/warehouse_store.h"

namespace {

enum Operation { ADD, TAKE, FITTING, AVAILABLE, ADD_WHAT_FITS, CLEAR, OPERATION_COUNT };

constexpr size_t STEP_BYTES = 2 + sizeof(int32_t);

void Check(bool condition) {
    if (!condition) std::abort();
}

long long Total(const std::vector<StockEntry>& model) {
    long long sum = 0;
    for (const StockEntry& entry : model) sum += entry.count;
    return sum;
}

StockEntry* Find(std::vector<StockEntry>& model, int type) {
    for (StockEntry& entry : model)
        if (entry.type == type) return &entry;
    return nullptr;
}

void CheckInvariants(const CWarehouseStore& store, const std::vector<StockEntry>& model) {
    Check(store.entries == model);
    for (size_t i = 0; i < store.entries.size(); ++i) {
        Check(CWarehouseStore::IsStorable(store.entries[i].type));
        Check(store.entries[i].count > 0);
        for (size_t j = 0; j < i; ++j) Check(store.entries[j].type != store.entries[i].type);
    }
    Check(store.total() == static_cast<int>(std::min<long long>(Total(model), INT_MAX)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CWarehouseStore store;  // its sprites are made once; no pictures without a resource manager
    store.clear();
    std::vector<StockEntry> model;
    if (size < sizeof(int32_t)) return 0;
    std::memcpy(&store.capacity, data, sizeof(int32_t));
    data += sizeof(int32_t);
    size -= sizeof(int32_t);

    for (; size >= STEP_BYTES; data += STEP_BYTES, size -= STEP_BYTES) {
        const int operation = data[0] % OPERATION_COUNT;
        // Mostly real types, with money and out-of-range types now and then.
        const int type = static_cast<int8_t>(data[1]) % 64;
        int32_t amount;
        std::memcpy(&amount, data + 2, sizeof amount);
        StockEntry* held = Find(model, type);
        const int heldCount = held ? held->count : 0;

        switch (operation) {
            case ADD:
            case ADD_WHAT_FITS: {
                const bool withinBefore = Total(model) <= store.capacity;
                int n = amount;
                if (operation == ADD_WHAT_FITS) {
                    n = store.fitting(amount);
                    if (n < 1) break;  // the caller keeps its product
                }
                store.add(type, n);
                if (CWarehouseStore::IsStorable(type) && n > 0) {
                    if (held)
                        held->count = static_cast<int32_t>(std::min<long long>(1LL * held->count + n, INT_MAX));
                    else
                        model.push_back({n, type});
                }
                if (operation == ADD_WHAT_FITS && withinBefore && CWarehouseStore::IsStorable(type))
                    Check(Total(model) <= store.capacity);
                break;
            }
            case TAKE: {
                const bool taken = store.take(type, amount);
                Check(taken == (held && amount >= 0 && heldCount >= amount));
                if (taken) {
                    held->count -= amount;
                    if (held->count == 0) model.erase(model.begin() + (held - model.data()));
                }
                break;
            }
            case FITTING: {
                const int fits = store.fitting(amount);
                const long long room = static_cast<long long>(store.capacity) - std::min<long long>(Total(model), INT_MAX);
                Check(fits >= 0);
                Check(fits == std::max(0LL, std::min<long long>(amount, room)));
                break;
            }
            case AVAILABLE: {
                const int there = store.available(type, amount);
                Check(there == (held ? std::clamp(amount, 0, heldCount) : 0));
                Check(store.countOf(type) == heldCount);
                break;
            }
            case CLEAR:
                // Rare on purpose: most runs should build up long stocks.
                if (amount == 0) {
                    store.clear();
                    model.clear();
                }
                break;
        }
        CheckInvariants(store, model);
    }
    return 0;
}
