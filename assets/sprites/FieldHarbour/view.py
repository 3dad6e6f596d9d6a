"""The background of the matching."""

from _fields import harbour, save_view

save_view(harbour)
