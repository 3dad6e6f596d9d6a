"""The background of the matching."""

from _fields import graveyard, save_view

save_view(graveyard)
