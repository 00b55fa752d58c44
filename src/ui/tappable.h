#pragma once

#include "engine/node.h"
#include "ui/ui_host.h"

#include <algorithm>

/// Gives a kind of node an ordered list of tap callbacks.
template <class Base>
class Tappable : public Base {
public:
    using Base::Base;

    /// Appends the callback, also if it is in the list already.
    void addEvent(Callback listener) { listeners_.push_back(std::move(listener)); }

    /// Removes its last occurrence, if there is one.
    void removeEvent(const Callback& listener) {
        const auto last = std::find(listeners_.rbegin(), listeners_.rend(), listener);
        if (last != listeners_.rend())
            listeners_.erase(std::next(last).base());
    }

    bool takesTaps() const override { return !listeners_.empty(); }

    void touchFunc(TouchPhase phase) override {
        if (phase != TouchPhase::ended)
            return;
        // A tap runs the list as it stood: closing a dialog rebinds the very button that is being tapped.
        for (const Callback& listener : std::vector(listeners_))
            listener();
    }

private:
    std::vector<Callback> listeners_;
};

/// A tappable node that can describe itself in a screen's tooltip fields.
template <class Base>
class Describable : public Tappable<Base> {
public:
    using Tappable<Base>::Tappable;

    /// From now on a tap shows these texts, after the callbacks added so far. They replace earlier ones.
    void addToolTip(Tooltip tooltip, TooltipKind kind) {
        tooltip_ = std::move(tooltip);
        kind_ = kind;
        removeToolTip();
        this->addEvent(updateToolTip_);
        this->setUseHandCursor(true);
    }

    void removeToolTip() { this->removeEvent(updateToolTip_); }

protected:
    virtual bool offers(TooltipKind kind) const = 0;

private:
    Tooltip tooltip_;
    TooltipKind kind_ = TooltipKind::difficulty;
    Callback updateToolTip_ = [this] {
        if (offers(kind_))
            uiHost().tooltipFields(kind_).show(tooltip_);
    };
};
