local root = {
	plistName = "default/ws_long_default_left_2.plist",
	frames = {
		{
			frameName = "ws_long_default_left_2_01.png",
			posX = -169.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_left_2_02.png",
			posX = -169.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_left_2_03.png",
			posX = -169.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_left_2_04.png",
			posX = -182.14,
			posY = 6.24,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_left_2_05.png",
			posX = -179.13,
			posY = 3.25,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_left_2_06.png",
			posX = -208.42,
			posY = -5.28,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_left_2_07.png",
			posX = -221.56,
			posY = -11.04,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_left_2_08.png",
			posX = -169.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root