"""The asset bake: rules say which jobs the sources make, and the oven runs those that are out of date."""
