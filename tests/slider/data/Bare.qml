import Kyrane.Core.Slider
KySlider {}
