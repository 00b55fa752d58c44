"""Wraps a drawing in an SVG document that holds the gradients and filters which the brushes refer to."""
from art.brush.palette import SHADOW

DEFINITIONS = f'''
<radialGradient id="shade">
  <stop offset=".6" stop-color="{SHADOW}"/><stop offset="1" stop-color="{SHADOW}" stop-opacity="0"/>
</radialGradient>
<radialGradient id="glow">
  <stop stop-color="#FFE9A0"/><stop offset="1" stop-color="#FFC860" stop-opacity="0"/>
</radialGradient>
<radialGradient id="vignette" r=".72">
  <stop offset=".6" stop-color="{SHADOW}" stop-opacity="0"/><stop offset="1" stop-color="{SHADOW}" stop-opacity=".2"/>
</radialGradient>
<filter id="blur" x="-30%" y="-40%" width="160%" height="180%"><feGaussianBlur stdDeviation="1.8"/></filter>
<filter id="haze" x="-40%" y="-40%" width="180%" height="180%"><feGaussianBlur stdDeviation="13"/></filter>
<filter id="rim" x="-25%" y="-25%" width="150%" height="150%" color-interpolation-filters="sRGB">
  <feGaussianBlur in="SourceAlpha" stdDeviation="1"/>
  <feColorMatrix result="edge" values="0 0 0 0 .95 0 0 0 0 .9 0 0 0 0 .76 0 0 0 9 -.8"/>
  <feComposite in="SourceGraphic" in2="edge" operator="over"/>
</filter>
<filter id="grey" color-interpolation-filters="sRGB">
  <feColorMatrix values=".2 .4 .08 0 .12 .2 .4 .08 0 .11 .2 .4 .08 0 .12 0 0 0 1 0"/>
</filter>
<filter id="silver" color-interpolation-filters="sRGB">
  <feColorMatrix values=".45 .45 .08 0 .05 .45 .45 .08 0 .04 .45 .45 .08 0 .06 0 0 0 1 0"/>
</filter>
<filter id="tooth" x="0" y="0" width="1" height="1">
  <feTurbulence type="fractalNoise" baseFrequency=".55" numOctaves="2" seed="4"/>
  <feColorMatrix values="0 0 0 0 .1 0 0 0 0 .04 0 0 0 0 .01 1.6 0 0 0 -.68"/>
</filter>'''


def document(drawing, view, pixels):
    """Shows the rectangle `view` (x, y, width, height in points) of a drawing on `pixels` (width, height)."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels[0]}" height="{pixels[1]}" '
            f'viewBox="{" ".join(f"{value:.5f}" for value in view)}" preserveAspectRatio="none" '
            f'stroke-linejoin="round" stroke-linecap="round"><defs>{DEFINITIONS}</defs>{drawing}</svg>')
