"""The background of the matching."""

from _fields import peaks, save_view

save_view(peaks)
