"""Bakes the sound effects and the music."""


def bake(folder, cache):
    """The index of clips, as a map from output name to cached file."""
    return {"sounds.json": cache.store_json({"clips": []})}
