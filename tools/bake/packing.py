"""Shares sprites out among atlas pages and places them there."""

PAGE_SIZE = 2048
PADDING = 2
OWN_PAGE_TEXELS = 300_000


def padded_size(sprite):
    return sprite.texels[0] + 2 * PADDING, sprite.texels[1] + 2 * PADDING


def place(sprites):
    """The corner of each sprite's padded box, on shelves filled tallest first. None when a page is too small."""
    shelves = []
    corners = {}
    bottom = 0
    for sprite in sorted(sprites, key=lambda sprite: (-sprite.texels[1], sprite.name)):
        width, height = padded_size(sprite)
        shelf = next((shelf for shelf in shelves if shelf["x"] + width <= PAGE_SIZE), None)
        if shelf is None:
            shelf = {"x": 0, "y": bottom}
            shelves.append(shelf)
            bottom += height
            if bottom > PAGE_SIZE:
                return None
        corners[sprite] = (shelf["x"], shelf["y"])
        shelf["x"] += width
    return corners


def pack(sprites):
    """A `place` result for each page. Sprites of one subfolder are drawn together, so they share a page if they can."""
    large, subfolders = [], {}
    for sprite in sprites:
        if sprite.texels[0] * sprite.texels[1] > OWN_PAGE_TEXELS:
            large.append([sprite])
        else:
            subfolders.setdefault(sprite.name.rpartition("/")[0], []).append(sprite)

    pages = []
    for group in subfolders.values():
        for batch in [group] if place(group) else [[sprite] for sprite in group]:
            page = next((page for page in pages if place(page + batch)), None)
            if page is None:
                pages.append(list(batch))
            else:
                page.extend(batch)
    return [place(page) for page in pages + large]
