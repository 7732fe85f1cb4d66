// The scene graph's node: tree upkeep, transforms, cascading colour and the hooks into the director's
// scheduler and action manager.
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/render/RenderVisitor.h"

#include <algorithm>
#include <iterator>

namespace eng {

// The eng:: qualifier is needed: inside the class a bare create finds this static method, which
// hides the namespace's template.
Node* Node::create() {
    return eng::create<Node>(&Node::init);
}

// Both pointers are fetched once and used again by the destructor, so the director's scheduler and
// action manager must outlive every node.
Node::Node()
    : m_scheduler(&Director::getInstance()->getScheduler()),
      m_actionManager(&Director::getInstance()->getActionManager()) {}

// Work registered under this node's address is dropped before the memory goes. Settling also
// clears the pending-move index of each child, since a child held by another owner outlives this
// node and must not keep a slot number from its list.
Node::~Node() {
    m_scheduler->unscheduleAllForTarget(this);
    m_actionManager->removeAllActionsFromTarget(this);
    settleChildOrder();
    for (Node* child : m_children) {
        // A child that someone else still retains survives as a root, so its back pointer is
        // cleared before the reference is given up.
        child->m_parent = nullptr;
        child->release();
    }
}

bool Node::init() {
    return true;
}

// ---- tree ----

void Node::addChild(Node* child) {
    if (child != nullptr) {
        addChild(child, child->m_localZOrder);
    }
}

// Tag and name are set before the child enters, so its onEnter can already be found by them.
void Node::addChild(Node* child, int localZOrder, int tag) {
    // The parent check matches the one in the final overload: a child about to be refused there
    // keeps its old tag.
    if (child != nullptr && child->m_parent == nullptr) {
        child->m_tag = tag;
    }
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child != nullptr && child->m_parent == nullptr) {
        child->m_name = name;
    }
    addChild(child, localZOrder);
}

// The other overloads all end here. The child is fully wired up, with reference, parent, place,
// colour and opacity, before onEnter runs, so its handler sees the finished state.
void Node::addChild(Node* child, int localZOrder) {
    if (child == nullptr || child == this) {
        log("Node::addChild: refused a null child or the node itself");
        return;
    }
    if (child->m_parent != nullptr) {
        // Two parents would release the child twice; the caller must remove it first.
        log("Node::addChild: refused a child that already has a parent");
        return;
    }
    child->retain();
    // Must come before insertChild: reorderChild ignores a node whose parent is not this one, and
    // the child would then get neither its z nor an entry in the moved list.
    child->m_parent = this;
    insertChild(child, localZOrder);
    // Always recomputed: a child moved from a cascading parent must not keep that parent's fade.
    child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : Color3B::WHITE);
    if (m_running) {
        child->onEnter();
    }
}

// The child goes to the end of the list for now. Its index is reset first because reorderChild
// would otherwise take it for an earlier entry and null a slot belonging to another child.
void Node::insertChild(Node* child, int localZOrder) {
    m_children.push_back(child);
    child->m_movedIndex = kNotMoved;
    reorderChild(child, localZOrder);
}

// Splits the children into unmoved and moved, sorts only the moved, and merges the two. With A0,
// B0, C1 in the list and A moved to z 1, the unmoved are B0, C1 and the result is B0, C1, A1. With
// nothing pending it returns at once, so readers can call it freely.
void Node::settleChildOrder() const {
    if (m_movedChildren.empty()) {
        return;
    }
    std::vector<Node*> unmoved;
    unmoved.reserve(m_children.size());
    for (Node* child : m_children) {
        if (child->m_movedIndex == kNotMoved) {
            unmoved.push_back(child);
        }
    }
    std::vector<Node*> moved;
    moved.reserve(m_children.size() - unmoved.size());
    for (Node* child : m_movedChildren) {
        if (child != nullptr) {
            child->m_movedIndex = kNotMoved;
            moved.push_back(child);
        }
    }
    m_movedChildren.clear();
    // Stable, so children moved to the same z keep the order in which they moved.
    std::stable_sort(moved.begin(), moved.end(),
                     [](const Node* a, const Node* b) { return a->m_localZOrder < b->m_localZOrder; });
    // The merge takes the unmoved child first on equal z: the moved ones arrived at that z later.
    m_children.clear();
    std::merge(unmoved.begin(), unmoved.end(), moved.begin(), moved.end(), std::back_inserter(m_children),
               [](const Node* a, const Node* b) { return a->m_localZOrder < b->m_localZOrder; });
}

// Settling first makes the match the earliest in draw order when several children share a tag.
// Passing kInvalidTag finds the first child without a tag.
Node* Node::getChildByTag(int tag) const {
    settleChildOrder();
    for (Node* child : m_children) {
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    settleChildOrder();
    for (Node* child : m_children) {
        if (child->m_name == name) {
            return child;
        }
    }
    return nullptr;
}

// The exit handler runs while the child is still attached, so it can reach its parent and
// siblings; cleanup follows, and only then is the child unlinked.
void Node::detachChild(Node* child, bool cleanup) {
    if (m_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit or cleanup may already have taken the child out (a handler removing itself).
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) {
        return;
    }
    m_children.erase(it);
    releaseDetached(child);
}

// The caller must already have taken the child out of m_children.
void Node::releaseDetached(Node* child) {
    if (child->m_movedIndex != kNotMoved) {
        // The slot is nulled, not erased: erasing would shift the later entries and make the
        // indices stored in those children wrong. settleChildOrder skips the nulls.
        m_movedChildren[child->m_movedIndex] = nullptr;
        child->m_movedIndex = kNotMoved;
    }
    child->m_parent = nullptr;
    // With no parent left, the child goes back to its own opacity and colour, undoing whatever a
    // cascading parent had mixed in.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
    // Comes last because this may be the final reference and delete the child.
    child->release();
}

void Node::removeChildren(const std::vector<Node*>& children, bool cleanup) {
    // Exit handlers and cleanup run first, in the order given, while every child is still in place; a
    // handler may remove other children meanwhile, so each is checked again before it is marked.
    std::vector<Node*> leaving;
    leaving.reserve(children.size());
    for (Node* child : children) {
        // The m_leaving test is what skips a node listed twice: its first turn has already marked
        // it.
        if (child == nullptr || child->m_parent != this || child->m_leaving) {
            continue;
        }
        // This extra reference keeps the child alive through its own handlers, even if one of them
        // removes it from the parent.
        child->retain();
        if (m_running) {
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
        if (child->m_parent == this) {
            child->m_leaving = true;
        }
        leaving.push_back(child);
    }
    // One sweep drops all marked children and keeps the rest in order, instead of a search and a
    // shift of the list for each child.
    std::erase_if(m_children, [](const Node* child) { return child->m_leaving; });
    for (Node* child : leaving) {
        if (child->m_leaving) {
            child->m_leaving = false;
            releaseDetached(child);
        }
        child->release();
    }
}

// Removal by tag and removeFromParent come through here, so an override sees them. removeChildren
// and removeAllChildrenWithCleanup detach directly and do not call it.
void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->m_parent != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        log("Node::removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

// Children leave from the last drawn to the first. One added by a handler during the loop lands at
// the end and is taken next.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    settleChildOrder();
    // Each removal may run exit handlers that change the list: take from the end until it is empty.
    while (!m_children.empty()) {
        detachChild(m_children.back(), cleanup);
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent != nullptr) {
        m_parent->removeChild(this, cleanup);
    }
}

// Only the z and an entry in the moved list change here; the child stays at its old place in
// m_children until the order settles. A repeated move nulls the earlier entry, so only the latest
// one counts.
void Node::reorderChild(Node* child, int localZOrder) {
    if (child == nullptr || child->m_parent != this) {
        return;
    }
    child->m_localZOrder = localZOrder;
    if (child->m_movedIndex != kNotMoved) {
        m_movedChildren[child->m_movedIndex] = nullptr;
    }
    child->m_movedIndex = m_movedChildren.size();
    m_movedChildren.push_back(child);
    // Nothing may read the order for a long time (a headless run never draws): settling once the
    // record outgrows the children keeps its memory bounded at O(1) amortised per move.
    if (m_movedChildren.size() > 2 * m_children.size() + 64) {
        settleChildOrder();
    }
}

// Covers the whole subtree but detaches nothing and leaves the running state alone. The snapshot
// is retained because a child's override may change the list during the walk.
void Node::cleanup() {
    settleChildOrder();
    stopAllActions();
    m_scheduler->unscheduleAllForTarget(this);
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        child->cleanup();
    }
    releaseAll(children);
}

// Each node in the copy carries an extra reference, so every call must be paired with releaseAll
// on the same vector.
std::vector<Node*> Node::retainedChildren() const {
    settleChildOrder();
    std::vector<Node*> copy = m_children;
    for (Node* child : copy) {
        child->retain();
    }
    return copy;
}

void Node::releaseAll(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) {
        node->release();
    }
}

void Node::coverDesignResolution() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
}

void Node::setLocalZOrder(int z) {
    // Units set their z every frame; an unchanged z must keep their place among equals, or units at
    // the same depth would swap draw order from frame to frame.
    if (z == m_localZOrder) {
        return;
    }
    if (m_parent != nullptr) {
        m_parent->reorderChild(this, z);
    } else {
        // Without a parent there is nothing to sort; the value is kept and used by the addChild
        // overload that takes no z.
        m_localZOrder = z;
    }
}

// ---- geometry ----

void Node::setPosition(const Vec2& position) {
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

// The cache holds only this node's own step to its parent, so moving an ancestor does not make it
// stale. Any setter that changes an input must mark it dirty.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (m_transformDirty) {
        // position * rotation * scale * (-anchor): the anchor is the point that sits at the position
        // and about which the node scales and turns.
        const Vec2 anchor = getAnchorPointInPoints();
        Vec2 offset = m_position;
        if (m_ignoreAnchorPointForPosition) {
            // Cancels the anchor shift below. For size 100x40, anchor (0.5, 0.5), scale 2 and
            // position (10, 20), the offset becomes (110, 60), and the shift of (-100, -40) brings
            // the unrotated corner to (10, 20).
            offset += Vec2(anchor.x * m_scaleX, anchor.y * m_scaleY);
        }
        AffineTransform t = AffineTransform::rotationClockwise(m_rotation);
        if (m_rotation == 0.0f) {
            // Gives an unrotated node an exact identity, independent of rounding in the
            // trigonometry.
            t = AffineTransform::IDENTITY;
        }
        t = t.concat(AffineTransform::scale(m_scaleX, m_scaleY));
        t = t.concat(AffineTransform::translation(-anchor.x, -anchor.y));
        // Adding to tx and ty moves the result in parent space, after rotation and scale. In the
        // same example without the flag, tx is -100 + 10 = -90, and the anchor's local x of 50
        // lands at 2 * 50 - 90 = 10.
        t.tx += offset.x;
        t.ty += offset.y;
        m_transform = t;
        m_transformDirty = false;
    }
    return m_transform;
}

// Walks up to the root, putting each parent's step in front of what is gathered so far. Nothing is
// cached, so the cost grows with the depth of the node.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = m_parent; p != nullptr; p = p->m_parent) {
        t = p->getNodeToParentTransform().concat(t);
    }
    return t;
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return getNodeToWorldTransform().apply(local);
}

// Needs nonzero scales on the node and its ancestors, since a flattened transform has no inverse.
Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

// Takes in only this node's content size; children that reach beyond it are not counted.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// ---- colour and opacity ----

void Node::setOpacity(uint8_t opacity) {
    m_realOpacity = opacity;
    const bool inherit = m_parent != nullptr && m_parent->m_cascadeOpacity;
    updateDisplayedOpacity(inherit ? m_parent->m_displayedOpacity : 255);
}

// The product is computed as int, so it cannot overflow a byte, and the division rounds down: 128
// under a parent of 128 gives 16384 / 255 = 64. The order of the children plays no part, so
// pending moves need not be settled.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    m_displayedOpacity = static_cast<uint8_t>(m_realOpacity * parentOpacity / 255);
    if (m_cascadeOpacity) {
        for (Node* child : m_children) {
            child->updateDisplayedOpacity(m_displayedOpacity);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (m_cascadeOpacity == enabled) {
        return;
    }
    m_cascadeOpacity = enabled;
    if (enabled) {
        const bool inherit = m_parent != nullptr && m_parent->m_cascadeOpacity;
        updateDisplayedOpacity(inherit ? m_parent->m_displayedOpacity : 255);
    } else {
        // Passing 255 gives each child back its own opacity; this node's displayed value stays as
        // it was.
        for (Node* child : m_children) {
            child->updateDisplayedOpacity(255);
        }
    }
}

void Node::setColor(const Color3B& color) {
    m_realColor = color;
    const bool inherit = m_parent != nullptr && m_parent->m_cascadeColor;
    updateDisplayedColor(inherit ? m_parent->m_displayedColor : Color3B::WHITE);
}

// Works per channel like the opacity: 200 under a parent's 100 gives 78, and a white parent
// changes nothing.
void Node::updateDisplayedColor(const Color3B& parent) {
    m_displayedColor = Color3B(static_cast<uint8_t>(m_realColor.r * parent.r / 255),
                               static_cast<uint8_t>(m_realColor.g * parent.g / 255),
                               static_cast<uint8_t>(m_realColor.b * parent.b / 255));
    if (m_cascadeColor) {
        for (Node* child : m_children) {
            child->updateDisplayedColor(m_displayedColor);
        }
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (m_cascadeColor == enabled) {
        return;
    }
    m_cascadeColor = enabled;
    if (enabled) {
        const bool inherit = m_parent != nullptr && m_parent->m_cascadeColor;
        updateDisplayedColor(inherit ? m_parent->m_displayedColor : Color3B::WHITE);
    } else {
        for (Node* child : m_children) {
            child->updateDisplayedColor(Color3B::WHITE);
        }
    }
}

// ---- life ----

void Node::onEnter() {
    // Set before the children are walked, so a child added by a handler enters at once through
    // addChild. The running check below then skips a child that was removed and added back
    // meanwhile.
    m_running = true;
    // A child's onEnter may add or remove siblings: walk a retained snapshot and skip the ones gone.
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->m_parent == this && !child->m_running) {
            child->onEnter();
        }
    }
    releaseAll(children);
}

void Node::onExit() {
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->m_parent == this && child->m_running) {
            child->onExit();
        }
    }
    releaseAll(children);
    // Cleared last, so isRunning still holds for this node while its children's exit handlers run.
    m_running = false;
}

// ---- per-frame work ----

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    m_scheduler->scheduleUpdate(this, priority);
}

void Node::unscheduleUpdate() {
    m_scheduler->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    m_scheduler->schedule(callback, this, interval, Scheduler::kRepeatForever, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // The delay is passed as the interval, with 0 repeats after the first call. The key is shared
    // with schedule, so unschedule and isScheduled work for both.
    m_scheduler->schedule(callback, this, delay, 0, key);
}

void Node::unschedule(const std::string& key) {
    m_scheduler->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    m_scheduler->unscheduleAllCallbacksForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return m_scheduler->isScheduled(key, this);
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        log("Node::runAction: refused a null action");
        return nullptr;
    }
    m_actionManager->addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    m_actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    m_actionManager->removeAction(action, this);
}

void Node::stopActionByTag(int tag) {
    m_actionManager->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return m_actionManager->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return m_actionManager->getNumberOfRunningActionsInTarget(this);
}

// ---- drawing ----

void Node::visit(RenderVisitor& visitor, const AffineTransform& parentTransform) {
    if (!m_visible) {
        return;
    }
    const AffineTransform world = parentTransform.concat(getNodeToParentTransform());
    settleChildOrder();
    size_t i = 0;
    // Once settled, the negative z values form a prefix of the list. The index carries on into the
    // second loop, so z values -1, 0, 2 draw as -1, this node, 0, 2.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) {
        m_children[i]->visit(visitor, world);
    }
    draw(visitor, world);
    for (; i < m_children.size(); ++i) {
        m_children[i]->visit(visitor, world);
    }
}

// Empty, so a plain node only groups its children and passes its transform on to them.
void Node::draw(RenderVisitor&, const AffineTransform&) {}

} // namespace eng
