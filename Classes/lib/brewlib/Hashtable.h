// Chained hash table from integer keys to values, with its entry record, its
// enumeration and the hash function object it calls.
#pragma once

#include "Nullable.h"
#include "Vector.h"
#include "engine/base/Assert.h"

// Hash function object; for integer keys the key itself.
template <typename K>
class Hashcode {
  public:
    virtual int hashcode(K key) { return static_cast<int>(key); }
};

template <typename K, typename V>
class HashtableEntry {
  public:
    HashtableEntry() : key(), value() {}
    HashtableEntry(K k, V v) : key(k), value(v) {}

    K key;
    V value;
};

template <typename K, typename V>
class HashtableEnumeration;

template <typename K, typename V>
class Hashtable final : public Nullable {
  public:
    typedef HashtableEntry<K, V> Entry;
    typedef Vector<Entry> Bucket;

    // n buckets (at least 1), no entries.
    explicit Hashtable(int n);
    ~Hashtable() { delete[] m_pBuckets; }
    Hashtable(const Hashtable&) = delete;
    Hashtable& operator=(const Hashtable&) = delete;

    // The value stored for k, or the table's own default value (k is not added).
    V& get(K k);
    // Stores v for k; gives the value k had, or the default value when k was new.
    V put(K k, V v);
    // Removes k; gives its value, or the default value when k was absent.
    V remove(K k);
    // The entry of k inside its bucket, or null.
    Entry* findEntry(K k);
    HashtableEnumeration<K, V> entries() { return HashtableEnumeration<K, V>(*this); }
    // Doubles the buckets plus one and moves every entry, in enumeration order.
    void rehash();

    int size() const { return m_nCount; }
    int bucketCount() const { return m_nBuckets; }

    bool isNull() const override { return m_pBuckets == nullptr; }
    void createNull() override {
        m_pBuckets = nullptr;
        m_nBuckets = -1;
        m_nCount = -1;
    }

  private:
    friend class HashtableEnumeration<K, V>;

    int bucketOf(K k) const;
    static int indexIn(Bucket& bucket, K k);
    // The default value, reset before every use, so that a write through the
    // reference get gives for a missing key changes no later result.
    V& freshDefault() {
        m_default = V(0);
        return m_default;
    }

    Bucket* m_pBuckets;
    Hashcode<K> m_hash;
    Hashcode<K>* m_pHashFunc;
    V m_default;
    int32_t m_nBuckets;
    int32_t m_nCount;
};

// Walks a table's entries: buckets 0 to n - 1, skipping empty ones, each in
// insertion order. Putting into the table while walking it is not allowed.
template <typename K, typename V>
class HashtableEnumeration {
  public:
    explicit HashtableEnumeration(Hashtable<K, V>& table)
        : m_pTable(&table), m_nBucket(-1), m_nIndex(0), m_pCurrent(nullptr) {
        moveToNextBucket();
    }

    bool hasMoreElements() const { return m_pCurrent != nullptr; }
    // The current entry as stored in the table; only while hasMoreElements().
    HashtableEntry<K, V>& nextElement();

  private:
    void moveToNextBucket();

    Hashtable<K, V>* m_pTable;
    int m_nBucket;
    int m_nIndex;
    Vector<HashtableEntry<K, V> >* m_pCurrent;
};

template <typename K, typename V>
Hashtable<K, V>::Hashtable(int n)
    : m_pBuckets(nullptr), m_pHashFunc(&m_hash), m_default(0), m_nBuckets(n), m_nCount(0) {
    if (!ENGINE_ASSERT_IN("Classes/lib/brewlib/Hashtable", n >= 1)) {
        m_nBuckets = 1;
    }
    m_pBuckets = new Bucket[m_nBuckets];  // each a Vector(1)
}

template <typename K, typename V>
int Hashtable<K, V>::bucketOf(K k) const {
    const int h = m_pHashFunc->hashcode(k);
    const int r = h % m_nBuckets;
    return r >= 1 ? r : -r;
}

template <typename K, typename V>
int Hashtable<K, V>::indexIn(Bucket& bucket, K k) {
    for (int i = 0; i < bucket.size(); ++i) {
        if (bucket[i].key == k) {
            return i;
        }
    }
    return -1;
}

template <typename K, typename V>
HashtableEntry<K, V>* Hashtable<K, V>::findEntry(K k) {
    if (isNull()) {
        return nullptr;
    }
    Bucket& bucket = m_pBuckets[bucketOf(k)];
    const int i = indexIn(bucket, k);
    return i < 0 ? nullptr : &bucket[i];
}

template <typename K, typename V>
V& Hashtable<K, V>::get(K k) {
    Entry* entry = findEntry(k);
    return entry != nullptr ? entry->value : freshDefault();
}

template <typename K, typename V>
V Hashtable<K, V>::put(K k, V v) {
    if (isNull()) {
        return freshDefault();
    }
    if (m_nCount >= m_nBuckets * 3 / 4) {
        rehash();
    }
    Entry* entry = findEntry(k);
    if (entry != nullptr) {
        V old = entry->value;
        entry->value = v;
        return old;
    }
    m_pBuckets[bucketOf(k)].addElement(Entry(k, v));
    ++m_nCount;
    return freshDefault();
}

template <typename K, typename V>
V Hashtable<K, V>::remove(K k) {
    if (isNull()) {
        return freshDefault();
    }
    Bucket& bucket = m_pBuckets[bucketOf(k)];
    const int i = indexIn(bucket, k);
    if (i < 0) {
        return freshDefault();
    }
    V old = bucket[i].value;
    bucket.removeElementAt(i);
    --m_nCount;
    return old;
}

template <typename K, typename V>
void Hashtable<K, V>::rehash() {
    if (isNull()) {
        return;
    }
    const int count = 2 * m_nBuckets + 1;
    Bucket* grown = new Bucket[count];
    Bucket* old = m_pBuckets;
    const int oldCount = m_nBuckets;
    m_nBuckets = count;  // bucketOf now maps to the new array
    for (int b = 0; b < oldCount; ++b) {
        for (int i = 0; i < old[b].size(); ++i) {
            const Entry& entry = old[b][i];
            grown[bucketOf(entry.key)].addElement(entry);
        }
    }
    m_pBuckets = grown;
    delete[] old;
}

template <typename K, typename V>
HashtableEntry<K, V>& HashtableEnumeration<K, V>::nextElement() {
    if (!ENGINE_ASSERT_IN("Classes/lib/brewlib/Hashtable", hasMoreElements())) {
        thread_local HashtableEntry<K, V> s_spare;
        s_spare = HashtableEntry<K, V>();
        return s_spare;
    }
    HashtableEntry<K, V>& entry = (*m_pCurrent)[m_nIndex];
    if (++m_nIndex >= m_pCurrent->size()) {
        moveToNextBucket();
    }
    return entry;
}

template <typename K, typename V>
void HashtableEnumeration<K, V>::moveToNextBucket() {
    m_pCurrent = nullptr;
    m_nIndex = 0;
    if (m_pTable->isNull()) {
        return;
    }
    while (++m_nBucket < m_pTable->m_nBuckets) {
        if (!m_pTable->m_pBuckets[m_nBucket].isEmpty()) {
            m_pCurrent = &m_pTable->m_pBuckets[m_nBucket];
            return;
        }
    }
}
