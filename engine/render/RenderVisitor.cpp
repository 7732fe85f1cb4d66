// Ordering of a frame's commands by global z, groups kept together.
#include "engine/render/RenderVisitor.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace eng {

void RenderVisitor::render(Node& root, RenderSink& sink, const AffineTransform& rootTransform) {
    if (m_groups.empty()) {
        m_groups.emplace_back();
    }
    m_groups[0] = Group{std::nullopt, std::nullopt, std::move(m_groups[0].entries), 0};
    m_groups[0].entries.clear();
    m_usedGroups = 1;
    m_open.assign(1, 0);
    m_commandCount = 0;
    root.visit(*this, rootTransform);
    submitGroup(0, sink);
}

void RenderVisitor::add(float globalZ, RenderCommand command) {
    if (m_open.empty()) {
        return;
    }
    openGroup().entries.push_back(Entry{globalZ, -1, std::move(command)});
    ++m_commandCount;
}

void RenderVisitor::beginGroup(float globalZ, std::optional<RenderCommand> opening) {
    if (m_open.empty()) {
        return;
    }
    if (m_usedGroups == m_groups.size()) {
        m_groups.emplace_back();
    }
    const int index = static_cast<int>(m_usedGroups++);
    Group& group = m_groups[static_cast<size_t>(index)];
    group.entries.clear();
    group.opening = std::move(opening);
    group.closing.reset();
    group.sortFrom = 0;
    openGroup().entries.push_back(Entry{globalZ, index, std::nullopt});
    m_open.push_back(index);
}

void RenderVisitor::fixGroupHead() {
    if (!m_open.empty()) {
        openGroup().sortFrom = openGroup().entries.size();
    }
}

void RenderVisitor::endGroup(std::optional<RenderCommand> closing) {
    // Group 0 is the frame itself: a node never closes it.
    if (m_open.size() > 1) {
        openGroup().closing = std::move(closing);
        m_open.pop_back();
    }
}

void RenderVisitor::submitGroup(int index, RenderSink& sink) {
    Group& group = m_groups[static_cast<size_t>(index)];
    if (group.opening) {
        sink.submit(*group.opening);
    }
    // Stable: equal global z keeps the order of the tree walk. Most frames use no global z at all, so
    // the already-ordered case skips the sort's buffer.
    const auto first = group.entries.begin() + static_cast<std::ptrdiff_t>(group.sortFrom);
    const auto byGlobalZ = [](const Entry& a, const Entry& b) { return a.globalZ < b.globalZ; };
    if (!std::is_sorted(first, group.entries.end(), byGlobalZ)) {
        std::stable_sort(first, group.entries.end(), byGlobalZ);
    }
    for (const Entry& entry : group.entries) {
        if (entry.group >= 0) {
            submitGroup(entry.group, sink);
        } else {
            sink.submit(*entry.command);
        }
    }
    if (group.closing) {
        sink.submit(*group.closing);
    }
}

} // namespace eng
