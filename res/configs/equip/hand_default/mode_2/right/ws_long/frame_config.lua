local root = {
	plistName = "default/ws_long_default_right_2.plist",
	frames = {
		{
			frameName = "ws_long_default_right_2_01.png",
			posX = 175.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_2_02.png",
			posX = 175.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_2_03.png",
			posX = 175.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_2_04.png",
			posX = 175.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_2_05.png",
			posX = 175.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_2_06.png",
			posX = 198.26,
			posY = 19.24,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_2_07.png",
			posX = 221.52,
			posY = 26.48,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_2_08.png",
			posX = 244.78,
			posY = 33.72,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_2_09.png",
			posX = 268.04,
			posY = 40.96,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_long_default_right_2_10.png",
			posX = 175.00,
			posY = 12.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root