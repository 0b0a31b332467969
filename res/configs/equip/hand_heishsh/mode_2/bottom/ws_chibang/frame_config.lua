local root = {
	plistName = "default/ws_chibang_default_bottom_2.plist",
	frames = {
		{
			frameName = "ws_chibang_default_bottom_2_01.png",
			posX = 10.00,
			posY = -70.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_bottom_2_02.png",
			posX = 10.00,
			posY = -70.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_bottom_2_03.png",
			posX = 10.00,
			posY = -70.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_bottom_2_04.png",
			posX = 10.00,
			posY = -70.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_bottom_2_05.png",
			posX = 19.20,
			posY = -88.40,
			scale = 1.00,
			rotation = 2.00
		},
		{
			frameName = "ws_chibang_default_bottom_2_06.png",
			posX = 28.40,
			posY = -106.80,
			scale = 1.00,
			rotation = 4.00
		},
		{
			frameName = "ws_chibang_default_bottom_2_07.png",
			posX = 37.60,
			posY = -125.20,
			scale = 1.00,
			rotation = 6.00
		},
		{
			frameName = "ws_chibang_default_bottom_2_08.png",
			posX = 10.00,
			posY = -70.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root