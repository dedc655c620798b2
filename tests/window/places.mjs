// The places a window test presses, as a layout script finds them in Chromium: each named
// place's whole pixels, printed as shell assignments for the test to `eval`.
export function places() {
  const found = {};
  return {
    // The centre of an element: <name>_x and <name>_y.
    async centre(name, locator) {
      const box = await locator.boundingBox();
      found[`${name}_x`] = box.x + box.width / 2;
      found[`${name}_y`] = box.y + box.height / 2;
    },
    // The top-left corner and the size of an element: <name>_x, _y, _w and _h.
    async corner(name, locator) {
      const box = await locator.boundingBox();
      Object.assign(found, {
        [`${name}_x`]: box.x,
        [`${name}_y`]: box.y,
        [`${name}_w`]: box.width,
        [`${name}_h`]: box.height,
      });
    },
    print() {
      console.log(
        Object.entries(found)
          .map(([name, value]) => `${name}=${Math.round(value)}`)
          .join(' '),
      );
    },
  };
}
