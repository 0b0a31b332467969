local root = {
	plistName = "default/ws_long_default_bottom_2.plist",
	frames = {
		{
			frameName = "ws_long_default_bottom_2_01.png",
			posX = 13.00,
			posY = -73.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_bottom_2_02.png",
			posX = 13.00,
			posY = -73.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_bottom_2_03.png",
			posX = 13.00,
			posY = -73.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_bottom_2_04.png",
			posX = 13.00,
			posY = -73.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_bottom_2_05.png",
			posX = 22.26,
			posY = -91.46,
			scale = 1.00,
			rotation = 2.00
		},
		{
			frameName = "ws_long_default_bottom_2_06.png",
			posX = 31.52,
			posY = -109.92,
			scale = 1.00,
			rotation = 4.00
		},
		{
			frameName = "ws_long_default_bottom_2_07.png",
			posX = 40.78,
			posY = -128.38,
			scale = 1.00,
			rotation = 6.00
		},
		{
			frameName = "ws_long_default_bottom_2_08.png",
			posX = 13.00,
			posY = -73.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root