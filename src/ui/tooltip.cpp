/*
 * Overwrites the three text widgets, which must exist, with one tooltip.
 */
#include "ui/tooltip.h"

#include "ui/super_text.h"

void TooltipFields::show(const Tooltip& tooltip) const {
    title->setText(tooltip.title);
    description->setText(tooltip.description);
    req->setText(tooltip.req);
}
