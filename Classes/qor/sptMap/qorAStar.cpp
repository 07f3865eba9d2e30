#include "qor/sptMap/qorAStar.h"

#include <algorithm>
#include <cstdlib>

qorAStar* qorAStar::create(const signed char* bits, int bitBytes, int width, int height) {
    qorAStar* searcher = new qorAStar();
    searcher->init(bits, bitBytes, width, height);
    searcher->autorelease();
    return searcher;
}

qorAStar::qorAStar() : m_nWidth(0), m_nHeight(0), m_uSeq(0), m_uSearch(0) {}

qorAStar::~qorAStar() {}

void qorAStar::init(const signed char* bits, int bitBytes, int width, int height) {
    m_vNodes.clear();
    m_vOpen.clear();
    m_nWidth = width > 0 && height > 0 ? width : 0;
    m_nHeight = width > 0 && height > 0 ? height : 0;
    m_vNodes.resize(static_cast<size_t>(m_nWidth) * static_cast<size_t>(m_nHeight));
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            const int i = y * m_nWidth + x;
            qorAStarGrid& node = m_vNodes[i];
            node.blocked = static_cast<unsigned char>(canPass(bits, bitBytes, i));
            node.position = qorPoint2D<short>(static_cast<short>(x), static_cast<short>(y));
            node.index = i;
        }
    }
}

int qorAStar::canPass(const signed char* bits, int bitBytes, int i) {
    if (bits == nullptr || i < 0 || (i >> 3) >= bitBytes) {
        return 1;
    }
    return (static_cast<unsigned char>(bits[i >> 3]) >> (i & 7)) & 1;
}

int qorAStar::getDis(const qorPoint2D<short>& a, const qorPoint2D<short>& b) {
    const int dx = std::abs(a.x - b.x) * 32;
    const int dy = std::abs(a.y - b.y) * 32;
    const int m = std::min(dx, dy);
    return dx + dy - (m >> 1) - (m >> 2) + (m >> 4);
}

void qorAStar::reset() {
    if (++m_uSearch == 0) {
        for (qorAStarGrid& node : m_vNodes) {
            node.search = 0;
        }
        m_uSearch = 1;
    }
    m_vOpen.clear();
    m_uSeq = 0;
}

qorAStarGrid& qorAStar::touch(int index) {
    qorAStarGrid& node = m_vNodes[index];
    if (node.search != m_uSearch) {
        node.search = m_uSearch;
        node.cost = 0;
        node.estimate = 0;
        node.state = 0;
    }
    return node;
}

void qorAStar::pushOpen(qorAStarGrid& node) {
    node.state = 1;
    node.pushSeq = ++m_uSeq;
    m_vOpen.push_back(OpenEntry{node.cost + node.estimate, node.pushSeq, node.index});
    std::push_heap(m_vOpen.begin(), m_vOpen.end(), OpenOrder());
}

qorAStarGrid* qorAStar::getSmallNode() {
    while (!m_vOpen.empty()) {
        std::pop_heap(m_vOpen.begin(), m_vOpen.end(), OpenOrder());
        const OpenEntry entry = m_vOpen.back();
        m_vOpen.pop_back();
        qorAStarGrid& node = m_vNodes[entry.index];
        if (node.state == 1 && node.pushSeq == entry.seq && node.cost + node.estimate == entry.sum) {
            node.state = 0;
            return &node;
        }
    }
    return nullptr;
}

void qorAStar::getPath(const qorPoint2D<short>& goal, const qorPoint2D<short>& start, qorPath& out) {
    out.clear();
    const qorAStarGrid* node = &m_vNodes[goal.y * m_nWidth + goal.x];
    out.push_back(node->position);
    // A parent chain is at most one node per cell long.
    for (size_t guard = 0; guard < m_vNodes.size(); ++guard) {
        if (node->parent.x == start.x && node->parent.y == start.y) {
            break;
        }
        node = &m_vNodes[node->parent.y * m_nWidth + node->parent.x];
        out.push_back(node->position);
    }
    out.push_back(start);
    std::reverse(out.begin(), out.end());
}

bool qorAStar::getShortestPath(const qorPoint2D<short>& start, const qorPoint2D<short>& goal, qorPath& out) {
    if (!isInside(start.x, start.y) || !isInside(goal.x, goal.y)) {
        return false;
    }
    reset();
    qorAStarGrid& first = touch(start.y * m_nWidth + start.x);
    first.estimate = getDis(start, goal);
    first.parent = start;
    pushOpen(first);
    while (qorAStarGrid* node = getSmallNode()) {
        if (node->position.x == goal.x && node->position.y == goal.y) {
            getPath(goal, start, out);
            return true;
        }
        const int x = node->position.x;
        const int y = node->position.y;
        const int top = std::max(y - 1, 0);
        const int bottom = std::min(y + 1, m_nHeight - 1);
        const int left = std::max(x - 1, 0);
        const int right = std::min(x + 1, m_nWidth - 1);
        for (int ny = top; ny <= bottom; ++ny) {
            for (int nx = left; nx <= right; ++nx) {
                if (nx == x && ny == y) {
                    continue;
                }
                if (m_vNodes[ny * m_nWidth + nx].blocked) {
                    continue;
                }
                qorAStarGrid& next = touch(ny * m_nWidth + nx);
                if (next.estimate == 0) {
                    next.estimate = getDis(next.position, goal);
                }
                const int32_t newCost = node->cost + getDis(next.position, node->position);
                if (next.state == 1) {
                    if (newCost < next.cost) {
                        next.cost = newCost;
                        next.parent = node->position;
                        // Same place in the order, smaller sum.
                        m_vOpen.push_back(OpenEntry{next.cost + next.estimate, next.pushSeq, next.index});
                        std::push_heap(m_vOpen.begin(), m_vOpen.end(), OpenOrder());
                    }
                } else if (next.state == 2) {
                    if (newCost < next.cost) {
                        next.cost = newCost;
                        next.parent = node->position;
                        pushOpen(next);
                    }
                } else {
                    next.parent = node->position;
                    next.cost = newCost;
                    pushOpen(next);
                }
            }
        }
        node->state = 2;
    }
    return false;
}
