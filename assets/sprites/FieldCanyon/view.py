"""The background of the matching."""

from _fields import canyon, save_view

save_view(canyon)
