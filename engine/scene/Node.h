// The scene graph's node: a place in the tree with a transform, colour and opacity, its own per-frame
// update and actions, and the draw order its children follow.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/AffineTransform.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Action;
class ActionManager;
class RenderVisitor;
class Scheduler;

/// A node of the scene graph. A parent retains its children; a node is drawn after its children with a
/// negative local z and before the others. Children are in draw order by local z, equal z in the order
/// they were added (or last reordered). Adding or reordering a child costs O(1): it is recorded and the
/// parent settles its order (a stable merge of the moved children into the rest) the next time the
/// order is read (drawing, getChildren, a look-up by tag or name, entering or leaving, cleanup).
/// Positions are points in the parent's space, y up.
class Node : public Ref {
public:
    /// Tag of a node (or action) that was never given one.
    static constexpr int kInvalidTag = -1;

    /// A new autoreleased, initialised node, or nullptr when init fails.
    static Node* create();

    /// A node at the origin, anchor (0, 0), no size, scale 1, opaque white; uses the director's clocks.
    Node();
    ~Node() override;

    /// Sets the node up after construction; subclasses extend it and return false on failure.
    virtual bool init();

    // ---- tree ----
    /// Adds a child with its current local z; a child that already has a parent is refused (logged).
    void addChild(Node* child);
    /// Adds a child at the given local z.
    void addChild(Node* child, int localZOrder);
    /// Adds a child at the given local z with a tag.
    void addChild(Node* child, int localZOrder, int tag);
    /// Adds a child at the given local z with a name.
    void addChild(Node* child, int localZOrder, const std::string& name);
    /// The children in draw order (local z, then arrival); settles a pending order first.
    const std::vector<Node*>& getChildren() const {
        settleChildOrder();
        return m_children;
    }
    /// Number of children.
    size_t getChildrenCount() const { return m_children.size(); }
    /// The first child with the tag in draw order, or nullptr.
    Node* getChildByTag(int tag) const;
    /// The first child with the name in draw order, or nullptr.
    Node* getChildByName(const std::string& name) const;
    /// The parent, or nullptr for a root or a detached node.
    Node* getParent() const { return m_parent; }
    /// Removes a child; with cleanup its actions and schedules (and its subtree's) stop. Not a child:
    /// ignored.
    virtual void removeChild(Node* child, bool cleanup = true);
    /// Removes the first child with the tag.
    void removeChildByTag(int tag, bool cleanup = true);
    /// Removes every child with cleanup.
    void removeAllChildren();
    /// Removes every child, optionally with cleanup.
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    /// Removes this node from its parent with cleanup. The node may be deleted by this call unless
    /// someone else holds a reference (a running update or action holds one until it returns).
    void removeFromParent();
    /// Removes this node from its parent, optionally with cleanup.
    void removeFromParentAndCleanup(bool cleanup);
    /// Removes those of the given nodes that are children of this node in one pass over the children,
    /// each as removeChild would (exit, optional cleanup, release), in the order given. Others and
    /// nulls are ignored; a node listed twice is removed once.
    void removeChildren(const std::vector<Node*>& children, bool cleanup = true);
    /// Moves a child to a new local z, even an unchanged one: it goes after the children already at
    /// that z. O(1); the order is settled when next read. Not a child: ignored.
    void reorderChild(Node* child, int localZOrder);
    /// Stops this node's actions and schedules and those of its subtree.
    virtual void cleanup();

    // ---- draw order ----
    /// Sets the order among siblings; a changed z re-sorts the child after the siblings already at that
    /// z, an unchanged one keeps its place.
    void setLocalZOrder(int z);
    /// The order among siblings.
    int getLocalZOrder() const { return m_localZOrder; }
    /// Sets the frame-wide draw order: commands of a higher global z draw later than every command of a
    /// lower one, whatever the tree; equal global z keeps tree order. Not inherited by children.
    void setGlobalZOrder(float z) { m_globalZOrder = z; }
    /// The frame-wide draw order (0 by default).
    float getGlobalZOrder() const { return m_globalZOrder; }

    // ---- geometry ----
    /// Sets the position of the anchor point in the parent, in points.
    void setPosition(const Vec2& position);
    /// Sets the position from two coordinates.
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    /// Sets only x.
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    /// Sets only y.
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    /// The position in the parent, in points.
    const Vec2& getPosition() const { return m_position; }
    /// The x of the position.
    float getPositionX() const { return m_position.x; }
    /// The y of the position.
    float getPositionY() const { return m_position.y; }
    /// Sets the anchor as a fraction of the content size ((0,0) lower left, (1,1) upper right).
    void setAnchorPoint(const Vec2& anchor);
    /// The anchor as a fraction of the content size.
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    /// The anchor in local points.
    Vec2 getAnchorPointInPoints() const {
        return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
    }
    /// When true the position places the lower-left corner, while scale and rotation still turn about
    /// the anchor (layers and scenes work this way).
    void setIgnoreAnchorPointForPosition(bool ignore);
    /// See setIgnoreAnchorPointForPosition.
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
    /// Sets the size of the node's own content in local points.
    virtual void setContentSize(const Size& size);
    /// The content size in local points.
    const Size& getContentSize() const { return m_contentSize; }
    /// Sets both scale factors.
    void setScale(float scale) { setScale(scale, scale); }
    /// Sets the scale factors (negative mirrors).
    void setScale(float scaleX, float scaleY);
    /// Sets only the x scale.
    void setScaleX(float scaleX) { setScale(scaleX, m_scaleY); }
    /// Sets only the y scale.
    void setScaleY(float scaleY) { setScale(m_scaleX, scaleY); }
    /// The x scale (use when both are equal).
    float getScale() const { return m_scaleX; }
    /// The x scale.
    float getScaleX() const { return m_scaleX; }
    /// The y scale.
    float getScaleY() const { return m_scaleY; }
    /// Sets the rotation in degrees, clockwise on screen, about the anchor.
    void setRotation(float degrees);
    /// The rotation in degrees, clockwise.
    float getRotation() const { return m_rotation; }
    /// Shows or hides the node with its subtree; a hidden node still updates and runs actions.
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// True unless hidden.
    bool isVisible() const { return m_visible; }

    // ---- colour and opacity ----
    /// Sets the node's own opacity (0..255); the displayed opacity also takes a cascading parent's.
    virtual void setOpacity(uint8_t opacity);
    /// The node's own opacity.
    uint8_t getOpacity() const { return m_realOpacity; }
    /// The opacity it is drawn with: own times the displayed opacity of a cascading parent, / 255.
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    /// When enabled the displayed opacity passes on to the children (and through them only if they
    /// cascade too).
    void setCascadeOpacityEnabled(bool enabled);
    /// True when the displayed opacity passes on to the children.
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    /// Recomputes the displayed opacity from the parent's and passes it on when cascading.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    /// Sets the node's own colour; the displayed colour also takes a cascading parent's.
    virtual void setColor(const Color3B& color);
    /// The node's own colour.
    const Color3B& getColor() const { return m_realColor; }
    /// The colour it is drawn with: own times a cascading parent's displayed colour, per channel / 255.
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    /// When enabled the displayed colour passes on to the children.
    void setCascadeColorEnabled(bool enabled);
    /// True when the displayed colour passes on to the children.
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    /// Recomputes the displayed colour from the parent's and passes it on when cascading.
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // ---- identity ----
    /// Sets the number getChildByTag finds the node by.
    void setTag(int tag) { m_tag = tag; }
    /// The tag, kInvalidTag when never set.
    int getTag() const { return m_tag; }
    /// Sets the name getChildByName finds the node by.
    void setName(const std::string& name) { m_name = name; }
    /// The name, empty when never set.
    const std::string& getName() const { return m_name; }
    /// A pointer the game may hang on the node; never owned or read by the engine.
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // ---- space conversions ----
    /// Local points to parent points.
    const AffineTransform& getNodeToParentTransform() const;
    /// Parent points to local points.
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }
    /// Local points to world (scene) points, through every ancestor.
    AffineTransform getNodeToWorldTransform() const;
    /// World points to local points.
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }
    /// A local point (origin lower left of the content) in world points.
    Vec2 convertToWorldSpace(const Vec2& local) const;
    /// A world point in local points (origin lower left of the content).
    Vec2 convertToNodeSpace(const Vec2& world) const;
    /// A point relative to the anchor in world points.
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    /// A world point relative to the anchor.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    /// The content rectangle in the parent's points (axis-aligned box when rotated).
    Rect getBoundingBox() const;

    // ---- life ----
    /// Called when the node joins a running scene (or its scene starts); children follow.
    virtual void onEnter();
    /// Called when the node leaves a running scene (or its scene stops); children first.
    virtual void onExit();
    /// True between onEnter and onExit.
    bool isRunning() const { return m_running; }
    /// Holds this node's updates, schedules and actions (not its children's) until resume.
    void pause() { m_paused = true; }
    /// Lets updates, schedules and actions run again.
    void resume() { m_paused = false; }
    /// True when the node takes part in frames: running and not paused.
    bool isActive() const { return m_running && !m_paused; }

    // ---- per-frame work ----
    /// Calls update(dt) every frame while the node is active.
    void scheduleUpdate();
    /// Like scheduleUpdate; lower priorities update first, equal ones in the order scheduled.
    void scheduleUpdateWithPriority(int priority);
    /// Stops calling update.
    void unscheduleUpdate();
    /// The per-frame work; dt is the frame time in seconds.
    virtual void update(float dt);
    /// Calls the callback every `interval` seconds (0: every frame) with the time since its last call.
    /// Scheduling an existing key again replaces it.
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    /// Calls the callback once, `delay` seconds from now.
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    /// Stops the callback with the key.
    void unschedule(const std::string& key);
    /// Stops every callback (not update).
    void unscheduleAllCallbacks();
    /// True when a callback with the key is scheduled.
    bool isScheduled(const std::string& key) const;

    // ---- actions ----
    /// Starts the action on this node (retained until it finishes or is stopped); returns it.
    Action* runAction(Action* action);
    /// Stops every action of this node.
    void stopAllActions();
    /// Stops one action of this node.
    void stopAction(Action* action);
    /// Stops the first action of this node with the tag.
    void stopActionByTag(int tag);
    /// The first running action with the tag, or nullptr.
    Action* getActionByTag(int tag) const;
    /// Actions of this node not finished yet.
    size_t getNumberOfRunningActions() const;

    // ---- drawing ----
    /// Emits this subtree in draw order: children with negative z, this node, the others. Hidden
    /// subtrees emit nothing.
    virtual void visit(RenderVisitor& visitor, const AffineTransform& parentTransform);
    /// Emits this node's own commands; `transform` maps local points to frame points.
    virtual void draw(RenderVisitor& visitor, const AffineTransform& transform);

protected:
    /// Sizes the node to the design resolution, anchored at its centre, with its position placing its
    /// lower-left corner: how scenes and layers cover the screen.
    void coverDesignResolution();
    /// Where children are sorted in: after every child with the same or lower local z (recorded now,
    /// placed when the order is settled).
    void insertChild(Node* child, int localZOrder);
    /// Puts the children recorded by insertChild or reorderChild since the last call into their place:
    /// the unmoved keep their order, the moved are merged in by local z, after the unmoved of their z
    /// and among themselves in the order they were moved. O(children + moved log moved).
    void settleChildOrder() const;

    Scheduler* m_scheduler;
    ActionManager* m_actionManager;

private:
    void markTransformDirty() { m_transformDirty = true; }
    std::vector<Node*> retainedChildren() const;
    static void releaseAll(const std::vector<Node*>& nodes);
    void detachChild(Node* child, bool cleanup);
    // The bookkeeping of a child just taken out of m_children: its pending move, parent, colour, reference.
    void releaseDetached(Node* child);

    // Draw order once settled; children added or moved since then sit at their old place (or the end)
    // and are listed in m_movedChildren in the order they moved. A child moved again leaves a null in
    // its earlier entry, and so does one removed before the order settled.
    mutable std::vector<Node*> m_children;
    mutable std::vector<Node*> m_movedChildren;
    Node* m_parent = nullptr;
    int m_localZOrder = 0;
    float m_globalZOrder = 0.0f;
    // Where this node is listed in its parent's m_movedChildren, or kNotMoved.
    mutable size_t m_movedIndex = kNotMoved;
    static constexpr size_t kNotMoved = static_cast<size_t>(-1);
    // Marks a child during removeChildren's single pass.
    bool m_leaving = false;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    bool m_ignoreAnchorPointForPosition = false;
    mutable bool m_transformDirty = true;
    mutable AffineTransform m_transform;

    bool m_visible = true;
    bool m_running = false;
    bool m_paused = false;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    uint8_t m_realOpacity = 255;
    uint8_t m_displayedOpacity = 255;
    Color3B m_realColor = Color3B::WHITE;
    Color3B m_displayedColor = Color3B::WHITE;

    int m_tag = kInvalidTag;
    std::string m_name;
    void* m_userData = nullptr;
};

} // namespace eng
