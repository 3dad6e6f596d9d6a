"""The background of the matching."""

from _fields import meadow, save_view

save_view(meadow)
