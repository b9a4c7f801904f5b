#pragma once
// The layers of the splash picture, painted in this order by splash().
#include <QPainter>

namespace draw::splashparts {

constexpr int width = 411;
constexpr int height = 288;

void paintSkyAndClouds(QPainter& painter);   // sky, the earth's curve, the cloud deck
void paintFighter(QPainter& painter);        // the jet, flying towards the left
void paintPageCurl(QPainter& painter);       // the top-right corner turned over
void paintOverlays(QPainter& painter);       // names, logos, number, slogan, flag

}  // namespace draw::splashparts
