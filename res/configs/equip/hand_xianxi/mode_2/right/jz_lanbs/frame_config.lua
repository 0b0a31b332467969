local root = {
	plistName = "xianxi/jz_lanbs_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_right_2_01.png",
			posX = -23.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_02.png",
			posX = -23.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_03.png",
			posX = -23.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_04.png",
			posX = -23.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_05.png",
			posX = -23.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_06.png",
			posX = -1.75,
			posY = -12.09,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_07.png",
			posX = 20.00,
			posY = -4.68,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_08.png",
			posX = 41.75,
			posY = 2.73,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_09.png",
			posX = 63.50,
			posY = 10.14,
			scale = 1.13,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_2_10.png",
			posX = -23.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root