# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Where things are on ORVEL's windows, in window coordinates: points to click
# ("X Y") and rectangles to grab ("WxH+X+Y"). The stored forms place the
# controls; the notebook is at 1, 178 and its pages start 5, 26 inside it.

PANEL="395x172+3+4"
BUTTON_CLOSE="443 21"
BUTTON_FONT="442 52"
BUTTON_INFORMATION="442 81"

# The four tabs share the notebook's width.
TAB_WHAT_IS_IT="51 191"
TAB_ORVEL_PANEL="151 191"
TAB_LABEL_POSITION="251 191"
TAB_FONT_3D="351 191"

# Radio items, on their texts: the groups' items share their height evenly.
ITEM_OUTER_LOWERED="50 242"
ITEM_OUTER_RAISED="50 288"
ITEM_INNER_LOWERED="160 242"
ITEM_INNER_RAISED="160 288"
ITEM_ABOVE="50 234"
ITEM_BELOW="50 253"
ITEM_LEFT="50 272"
ITEM_RIGHT="50 291"
ITEM_V_BOTTOM="170 237"
ITEM_V_TOP="170 289"
ITEM_H_LEFT="290 237"
ITEM_H_CENTER="290 263"
ITEM_EFFECTS=("50 232" "50 245" "50 258" "50 271" "50 284" "50 297")  # in the group's order

# The About box.
BUTTON_ABOUT_OK="149 229"
