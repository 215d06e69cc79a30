// A mouse that sends a component's children the events that JUCE would, found by the same hit test.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vora::test
{

/** Positions are in the coordinates of the root component. */
class Mouse
{
public:
    using Point = juce::Point<int>;

    // JUCE's hit test finds nothing in an invisible component, and a root that was never shown
    // would leave the mouse without a target.
    explicit Mouse (juce::Component& rootComponent) : root (rootComponent) { root.setVisible (true); }

    void holdAlt (bool held) { keys = held ? juce::ModifierKeys::altModifier : juce::ModifierKeys::noModifiers; }

    void hover (Point where)
    {
        aimAt (where);
        target->mouseEnter (event());
        target->mouseExit (event());
    }

    void press (Point where)
    {
        aimAt (where);
        target->mouseDown (event());
    }

    // Steps add up, while pressedAt stays put and the component that was pressed stays the target,
    // even once the position has left it. A press must come first.
    void dragBy (int dx, int dy)
    {
        position += { dx, dy };
        target->mouseDrag (event());
    }

    void release() { target->mouseUp (event()); }

    void click (Point where)
    {
        press (where);
        release();
    }

    void drag (Point from, int dx, int dy)
    {
        press (from);
        dragBy (dx, dy);
        release();
    }

    void doubleClick (Point where)
    {
        click (where);
        click (where);
        target->mouseDoubleClick (event());
    }

    void turnWheel (Point where, float deltaY)
    {
        aimAt (where);
        // Each turn also carries a sideways movement of 0.7, which a control that reads only
        // deltaY ignores.
        target->mouseWheelMove (event(), { 0.7f, deltaY, false, false, false });
    }

private:
    // The point must lie inside the root; otherwise target is null and the next event would go
    // through it.
    void aimAt (Point where)
    {
        position = pressedAt = where;
        target = root.getComponentAt (where);
    }

    juce::MouseEvent event() const
    {
        const auto local = [this] (Point point) { return target->getLocalPoint (&root, point).toFloat(); };
        const auto source = juce::Desktop::getInstance().getMainMouseSource();

        // The event says one click and no dragging even in a double-click or a drag, so controls
        // see the difference only in which method is called and in the positions.
        return { source, local (position), keys, 0, 0, 0, 0, 0, target, target, {}, local (pressedAt), {}, 1, false };
    }

    juce::Component& root;
    juce::Component* target = nullptr;
    juce::ModifierKeys keys;
    Point position, pressedAt;
};

} // namespace vora::test
