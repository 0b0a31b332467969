local root = {
	plistName = "xianxi/jz_ql_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_right_2_01.png",
			posX = -17.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_02.png",
			posX = -17.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_03.png",
			posX = -17.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_04.png",
			posX = -17.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_05.png",
			posX = -17.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_06.png",
			posX = 0.32,
			posY = -21.48,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_07.png",
			posX = 18.14,
			posY = -15.46,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_08.png",
			posX = 35.96,
			posY = -9.44,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_09.png",
			posX = 53.78,
			posY = -3.42,
			scale = 0.95,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_10.png",
			posX = -17.50,
			posY = -27.50,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root