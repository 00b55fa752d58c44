/** Runs in the page: gives it `loneScreen(width, height)`, the page's screen on a canvas of its own of that many pixels
 *  at the page's corner, with pages of its own and no program, and `colorsAt(canvas, points)`, the colour of each of
 *  those pixels as "r,g,b". */
export function installLoneScreen() {
    window.loneScreen = async (width, height) => {
        const [{Screen}, {Pages}] = await Promise.all([import('./screen.js'), import('./pages.js')]);
        const canvas = document.createElement('canvas');
        canvas.style.cssText = `position: fixed; left: 0; top: 0; width: ${width / devicePixelRatio}px; ` +
            `height: ${height / devicePixelRatio}px`;
        document.body.append(canvas);
        const kinds = {clip: {value: 0}, fill: {value: 1}, picture: {value: 2}, text: {value: 3}};
        const run = {listen: () => {}, call: () => {}, everyFrame: () => {}};
        return {screen: new Screen(run, canvas, null, new Pages(), kinds), canvas};
    };
    window.colorsAt = (canvas, points) => {
        const context = canvas.getContext('2d');
        return points.map(([x, y]) => [...context.getImageData(x, y, 1, 1).data.slice(0, 3)].join());
    };
}
