// The page's data, written as JavaScript object literals (JSON): the panels'
// fixed frame, and the geometry of each panel for the script to draw.
#ifndef REPORT_PANEL_DATA_H
#define REPORT_PANEL_DATA_H

#include <string>

#include "panelGeometry.h"

// A pixel coordinate with one decimal, without a trailing ".0" ("12.5", "7").
std::string PixelText(double value);

// A JSON string literal of `text`, with '<' written as \u003c so that the
// data can sit inside a <script> element.
std::string JsonString(const std::string& text);

// {"width":..., "height":..., ...} from panel_layout.
std::string LayoutJson();

// {"x":[...], "h":[[...] x6], "stops":[[...] x6], "starts":[...], "parts":[the parts present],
//  "locus":[x1, x2], "site":x or null, "siteLabel":..., "axis":[[x, position], ...]}
std::string PanelJson(const PanelGeometry& geometry);

#endif
