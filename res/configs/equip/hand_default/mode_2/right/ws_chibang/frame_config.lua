local root = {
	plistName = "default/ws_chibang_default_right_2.plist",
	frames = {
		{
			frameName = "ws_chibang_default_right_2_01.png",
			posX = 172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_2_02.png",
			posX = 172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_2_03.png",
			posX = 172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_2_04.png",
			posX = 172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_2_05.png",
			posX = 172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_2_06.png",
			posX = 195.20,
			posY = 22.30,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_2_07.png",
			posX = 218.40,
			posY = 29.60,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_2_08.png",
			posX = 241.60,
			posY = 36.90,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_2_09.png",
			posX = 264.80,
			posY = 44.20,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_chibang_default_right_2_10.png",
			posX = 172.00,
			posY = 15.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root