/*
 * Works out from the Qt Quick item tree what can be read and touched. Reachability is tested by
 * imitating a press: the control is scrolled into view, then several points on it are checked for
 * which control would receive them. Listing controls puts every scroll position back, whereas
 * reaching for one leaves it scrolled so that the returned point stays valid.
 */
#include "driver/screen_reader.h"

#include <algorithm>

namespace {

bool scrolls(const QQuickItem* item) {
    return item->inherits("QQuickFlickable") && item->property("interactive").toBool();
}

QRectF onScreen(const QQuickItem* item) {
    return item->mapRectToScene(QRectF({}, item->size()));
}

// Parents are visited before their children, and an invisible item hides its whole subtree.
template <class Visit>
void forEachVisible(QQuickItem* item, Visit visit) {
    if (!item->isVisible())
        return;
    visit(item);
    for (QQuickItem* child : item->childItems())
        forEachVisible(child, visit);
}

bool isCutAway(const QQuickItem* item, const QQuickItem* canvas) {
    // The extra unit gives items without a size an area, since an empty rectangle intersects
    // nothing.
    QRectF area = onScreen(item).adjusted(0, 0, 1, 1);
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (scrolls(above))
            area = onScreen(above);
        else if ((above->clip() || above == canvas) && !onScreen(above).intersects(area))
            return true;
    }
    return false;
}

/// The topmost item that takes a press at this point.
QQuickItem* itemAt(QQuickItem* item, QPointF point) {
    const auto inside = [&] { return item->contains(item->mapFromScene(point)); };
    // Children may stick out of an item that does not clip, so a point outside it ends the search
    // only when it clips.
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !inside()))
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // The stable sort keeps sibling order for equal z; walking backwards then tries the topmost
    // child first.
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* hit = itemAt(*child, point))
            return hit;
    }
    // A text asks for presses only to look for links in itself.
    const bool takes = (item->acceptedMouseButtons() & Qt::LeftButton) && !item->inherits("QQuickText");
    return takes && inside() ? item : nullptr;
}

ControlWidget* controlAt(QQuickItem* canvas, QPointF point) {
    // The hit is often a part inside a control, so the nearest control at or above it gets the
    // credit.
    for (QQuickItem* item = onScreen(canvas).contains(point) ? itemAt(canvas, point) : nullptr; item;
         item = item->parentItem()) {
        if (auto* control = qobject_cast<ControlWidget*>(item))
            return control;
    }
    return nullptr;
}

struct Scroll {
    QQuickItem* view;
    const char* position;
    qreal before;
};

QList<Scroll> scrollIntoView(const QQuickItem* control) {
    QList<Scroll> done;
    // Centres the control as far as the content allows. With a view of 600, content of 1000 and a
    // control centred at 900, the wanted offset of 600 is cut to 400. The inner max keeps the
    // bounds in order when the content is smaller than the view.
    const auto centre = [&](QQuickItem* view, const char* position, qreal off, qreal least, qreal most) {
        const qreal before = view->property(position).toReal();
        done.prepend({view, position, before});
        view->setProperty(position, std::clamp(before + off, least, std::max(least, most)));
    };
    // Works from the innermost view outwards, so each outer view measures the control where the
    // inner ones have left it.
    for (QQuickItem* view = control->parentItem(); view; view = view->parentItem()) {
        if (!scrolls(view))
            continue;
        const auto value = [view](const char* name) { return view->property(name).toReal(); };
        const QRectF area = view->mapRectFromItem(control, QRectF({}, control->size()));
        if (area.left() < 0 || area.right() > view->width())
            centre(view, "contentX", area.center().x() - view->width() / 2, -value("leftMargin"),
                   value("contentWidth") - view->width());
        if (area.top() < 0 || area.bottom() > view->height())
            centre(view, "contentY", area.center().y() - view->height() / 2, -value("topMargin"),
                   value("contentHeight") - view->height());
    }
    return done;
}

void undo(const QList<Scroll>& scrolled) {
    for (const Scroll& scroll : scrolled)
        scroll.view->setProperty(scroll.position, scroll.before);
}

// Tries the centre first, then points nearer the edges, so a partly covered control still counts.
// On one of 200 by 100, the first points are (100, 50), (30, 50) and (170, 50).
std::optional<QPointF> touchPoint(QQuickItem* canvas, ControlWidget* control) {
    for (const qreal y : {0.5, 0.15, 0.85}) {
        for (const qreal x : {0.5, 0.15, 0.85}) {
            const QPointF point = control->mapToScene({x * control->width(), y * control->height()});
            if (controlAt(canvas, point) == control)
                return point;
        }
    }
    return std::nullopt;
}

} // namespace

QStringList ScreenReader::texts(QQuickItem* canvas) {
    QStringList found;
    forEachVisible(canvas, [&](QQuickItem* item) {
        if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput"))
            return;
        const QString text = item->property("text").toString();
        if (!text.isEmpty() && item->objectName() != "icon" && !isCutAway(item, canvas))
            found.append(text);
    });
    return found;
}

QList<ControlWidget*> ScreenReader::visibleControls(QQuickItem* canvas) {
    QList<ControlWidget*> found;
    forEachVisible(canvas, [&](QQuickItem* item) {
        if (auto* control = qobject_cast<ControlWidget*>(item); control && !control->objectName().isEmpty())
            found.append(control);
    });
    return found;
}

QList<ControlWidget*> ScreenReader::reachableControls(QQuickItem* canvas) {
    QList<ControlWidget*> found;
    for (ControlWidget* control : visibleControls(canvas)) {
        const QList<Scroll> scrolled = scrollIntoView(control);
        if (touchPoint(canvas, control))
            found.append(control);
        // Undone before the next control is tried, so the order below rests on the original scroll
        // positions.
        undo(scrolled);
    }

    // Top to bottom, then left to right within each row of controls that stand side by side.
    std::ranges::stable_sort(found, {}, [](auto* control) { return onScreen(control).center().y(); });
    for (auto row = found.begin(); row != found.end();) {
        const QRectF first = onScreen(*row);
        const auto end = std::find_if(row + 1, found.end(), [&](auto* control) {
            const QRectF area = onScreen(control);
            // Each control is compared with the first of its row, so small steps cannot add up.
            // With heights of 40, a centre up to 30 lower is still in the row.
            return area.center().y() - first.center().y() > std::min(area.height(), first.height()) * 0.75;
        });
        std::stable_sort(row, end, [](auto* a, auto* b) { return onScreen(a).left() < onScreen(b).left(); });
        row = end;
    }
    return found;
}

std::optional<QPointF> ScreenReader::reach(QQuickItem* canvas, ControlWidget* control) {
    const QList<Scroll> scrolled = scrollIntoView(control);
    const std::optional<QPointF> point = touchPoint(canvas, control);
    // On failure the screen is left as it was found.
    if (!point)
        undo(scrolled);
    return point;
}
