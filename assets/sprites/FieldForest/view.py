"""The background of the matching."""

from _fields import forest, save_view

save_view(forest)
